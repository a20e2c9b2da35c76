%% random signature, 26 declarations
num : type.
zero : num.
ns : num -> num.
f : num -> num = [w] ns (ns w).
e : type.
lit : e.
es : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.

ev_s : ev E V -> ev (es E) (es V). instr : type.
cnil : instr.
push : e -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app cnil C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : {a : e} {b : e} ev a b -> instr -> type.

comp_z : cc _ _ ev/z (push lit cnil).
cc/s : app C1 (push lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C. t1 : e -> e.

ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).   %% comment
cc/op2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/op2 D1 D2) C.
dv : ev (es lit) (es lit) = ev_s ev/z.
