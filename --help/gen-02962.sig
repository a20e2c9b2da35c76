%% random signature, 29 declarations
nn : type.
zero : nn.
ns : nn -> nn.
two : nn = ns zero.

one : nn = ns (ns (ns zero)). inc : nn -> nn = [x] ns (ns x). plus2 : nn -> nn = [v] ns (inc v).
e : type. ez : e. inc2 : e -> e.
ev : e -> e -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (inc2 E) (inc2 V).
instr : type.
cnil : instr.
push : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {a : e} {b : e} ev a b -> instr -> type.
cc/z : cc _ _ evz (push ez cnil).
comp_s : conc C1 (push ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
op1 : e -> e.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev/op1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.
dv : ev (inc2 (inc2 ez)) (inc2 (inc2 ez)) = ev/s (ev/s evz).
