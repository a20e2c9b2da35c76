peano : type.
zero : peano.
suc : peano -> peano.
exp : type.
lit : exp. ss : exp -> exp. step : exp -> exp -> type.
step/z : step lit lit.
step/s : step E V -> step (ss E) (ss V).
code : type. cnil : code.
push : exp -> code -> code.
cat : code -> code -> code -> type.

cat/n : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : step E V -> code -> type.
cc/z : cc step/z (push lit cnil).
comp_s : cat C1 (push lit cnil) C -> cc D1 C1 -> cc (step/s D1) C.
t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 cnil C -> cc D1 C1 -> cc (step/t1 D1) C.
run : step lit (ss lit) = step/z.
exp2 : type.
fn : (exp2 -> exp2) -> exp2.
apply : exp2 -> exp2 -> exp2.
sz : exp2 -> peano -> type.

sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sl : ({y} sz y (suc zero) -> sz (F y) N) -> sz (fn F) (suc N). sz1 : sz (fn ([y] y)) (suc (suc zero)) = sl ([y] [k] k).
d : sz (fn ([y] fn ([w] y))) (suc (suc (suc zero))) = sl ([y] [k] sl ([w] [g] k)). 