%% random signature, 33 declarations
num : type.
o : num.   %% comment
suc : num -> num.
vect : num -> type.
vn : vect o.
vc : num -> vect N -> vect (suc N).

pair : vect (suc (suc o)) = vc o (vc (suc o) vn).
append : {i : num} {n : num} {p : num} vect i -> vect n -> vect p -> type.
append/nil : append o N N vn V V.
ac : append M N P V W U -> append (suc M) N (suc P) (vc X V) W (vc X U).
cat1 : append _ _ _ vn vn vn = append/nil.
same : {n : num} vect n -> vect n -> type.
eqv/r : {n : num} {w} same n w w.
eq1 : same _ (vc (suc o) (vc (suc (suc o)) vn)) (vc (suc o) (vc (suc (suc o)) vn)) = eqv/r _ _.
exp : type. ez : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (inc E) (inc V).
instr : type.
cnil : instr.
ins : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : {a : exp} {b : exp} ev a b -> instr -> type.
comp_z : cc _ _ evz (ins ez cnil).
cc/s : app C1 (ins ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).

cc/op1 : app C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C. dv : ev (inc ez) (inc ez) = ev/s evz.
