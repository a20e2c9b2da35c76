num : type.
zero : num.
ns : num -> num.
m : num = zero. k : num = ns (ns (ns (ns m))).
sum : num -> num -> num -> type. pz : {n : num} sum zero n n.   %% comment
sum/s : {m : num} {n : num} {p : num} sum m n p -> sum (ns m) n (ns p).
sum2 : sum (ns (ns (ns zero))) (ns (ns (ns m))) (ns (ns (ns (ns (ns m))))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (pz _))).
double : num -> num -> type.
twice/i : sum N N M -> double N M.
dd : double m (ns zero) = twice/i (pz _).
vec : num -> type.

vn : vec zero.
vc : num -> vec N -> vec (ns N). v : vec (ns zero) = vc m vn.
ys : vec m = vn.
eqv : {n : num} vec n -> vec n -> type.
eqv/refl : eqv _ V V.
ev : eqv (ns (ns zero)) (vc zero (vc (ns m) vn)) (vc zero (vc (ns m) vn)) = eqv/refl.
e : type.

lit : e.
inc : e -> e.
ev2 : e -> e -> type.
ev2/z : ev2 lit lit.
ev2/s : ev2 E V -> ev2 (inc E) (inc V).
prog : type. halt : prog.
ins : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : ev2 E V -> prog -> type.
ccz : compile ev2/z (ins lit halt).
ccs : cat C1 (ins lit halt) C -> compile D1 C1 -> compile (ev2/s D1) C.
f1 : e -> e.
ev_f1 : ev2 E1 V1 -> ev2 (f1 E1) (f1 V1).
compile/f1 : cat C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C.
run : ev2 (inc lit) (inc lit) = ev2/s ev2/z.
