%% random signature, 39 declarations
num : type.
z : num.
succ : num -> num.
one : num = succ (succ (succ (succ z))).
plus2 : num -> num = [y] succ (succ (succ y)).
plus : num -> num -> num -> type.
plus_z : {y : num} plus z y y.
ps : {m : num} {n : num} {p : num} plus m n p -> plus (succ m) n (succ p).

der : plus z z z = plus_z _.
pf : plus (succ z) (succ (succ z)) (plus2 z) = ps _ _ _ (plus_z _).
twice : num -> num -> type.
di : plus N N M' -> twice N M'.
d2 : twice (succ (succ (succ z))) (succ (succ (succ (succ (succ (succ z)))))) = di (ps _ _ _ (ps _ _ _ (ps _ _ _ (plus_z _)))).
exp : type.
lit : exp.
inc : exp -> exp.
ev : exp -> exp -> type. ev_z : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V). prog : type.
halt : prog.
push : exp -> prog -> prog.

conc : prog -> prog -> prog -> type.
conc/n : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : {a : exp} {v : exp} ev a v -> prog -> type.

compile/z : compile _ _ ev_z (push lit halt).

ccs : conc C1 (push lit halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : exp -> exp.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
f2 : exp -> exp -> exp.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/f2 D1 D2) C.
dv : ev (inc lit) (inc lit) = ev_s ev_z.
same : num -> num -> type.
same/refl : same N N.   %% comment
eq1 : same z (succ (succ z)) = same/refl.
q : same one (succ (succ (succ (succ z)))) = same/refl.
