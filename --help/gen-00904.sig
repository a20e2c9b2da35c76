%% random signature, 32 declarations
num : type.
nz : num.
ns : num -> num.
two : num = ns (ns (ns (ns nz))).
f : num -> num = [a] ns (ns a). dbl : num -> num = [w] ns (ns (ns w)).
e : type. zz : e.
inc : e -> e.
ev : e -> e -> type. ev/z : ev zz zz.
ev_s : ev E V -> ev (inc E) (inc V).
instr : type.   %% comment
done : instr.
op : e -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app done C C. app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : ev E V -> instr -> type.
comp_z : comp ev/z (op zz done).
comp_s : app C1 (op zz done) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : e -> e.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).   %% comment
comp/op1 : app C1 done C -> comp D1 C1 -> comp (ev/op1 D1) C.
dv : ev (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s ev/z).

eq : num -> num -> type.

eq/refl : eq N N.

pf : eq (ns (ns (ns (ns nz)))) two = eq/refl.
e2 : eq (ns nz) (ns nz) = eq/refl.   %% comment
pred : num -> type.
pc : pred (ns (ns (ns nz))).
pd : pred (ns (ns (ns (ns nz)))) = pc.
