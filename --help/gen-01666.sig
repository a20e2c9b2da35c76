%% random signature, 41 declarations
num : type.
o : num.
succ : num -> num.
vec : num -> type. vn : vec o.   %% comment
vc : num -> vec N -> vec (succ N).
v : vec (succ o) = vc (succ (succ o)) vn.
xs : vec (succ (succ o)) = vc (succ (succ o)) (vc o vn).
append : vec M2 -> vec Nx -> vec P -> type.
append/nil : append vn V V.
ac : append V W U -> append (vc X V) W (vc X U).
apd : append (vc (succ (succ o)) (vc (succ o) vn)) vn (vc (succ (succ o)) (vc (succ o) vn)) = ac (ac append/nil).
same : {m : num} vec m -> vec m -> type.   %% comment
eqv/r : {n : num} {w} same n w w.
e : same _ (vc (succ (succ o)) vn) (vc (succ (succ o)) vn) = eqv/r _ _.
exp : type.
ez : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval ez ez.
evs : eval E V -> eval (inc E) (inc V).

code : type.
done : code.
op : exp -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc done C C.

apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {a : exp} {b : exp} eval a b -> code -> type.
ccz : compile _ _ ev_z (op ez done).
compile/s : conc C1 (op ez done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).

compile/f1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
compile/op2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.   %% comment
ev1 : eval ez ez = ev_z.   %% comment
cd : compile _ _ ev_z (op ez done) = ccz.
same2 : num -> num -> type.
refl : {n : num} same2 n n.
eq1 : same2 (succ (succ (succ o))) (succ (succ (succ o))) = refl (succ (succ (succ o))).
