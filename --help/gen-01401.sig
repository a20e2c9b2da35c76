peano : type. o : peano.
s : peano -> peano.
one : peano = s (s o).
pl : peano -> peano -> peano -> type.
pl_z : pl o N N.

pl_s : pl M N P -> pl (s M) N (s P).
sum : pl (s (s (s o))) o (s one) = pl_s (pl_s (pl_s pl_z)). exp : type.
lit : exp.
ss : exp -> exp. step : exp -> exp -> type.

evz : step lit lit.
step/s : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr. push : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {e : exp} {b : exp} step e b -> instr -> type.   %% comment
ccz : compile _ _ evz (push lit cnil). compile/s : cat C1 (push lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C.
ev1 : step (ss (ss lit)) (ss (ss lit)) = step/s (step/s evz).
exp2 : type.
fn : (exp2 -> exp2) -> exp2.
apply : exp2 -> exp2 -> exp2.
size : exp2 -> peano -> type. size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sl : ({x} size x (s o) -> size (F x) N) -> size (fn F) (s N).
ex : size (fn ([y] fn ([w] y))) (s (s (s o))) = sl ([y] [h] sl ([w] [g] h)).
d : size (fn ([v] apply v v)) (s (s (s o))) = sl ([v] [h] size/ap h h).

ex_t : exp2 = fn ([y] fn ([w] y)).   %% comment
ex2 : size ex_t (s (s (s o))) = sl ([y] [h] sl ([w] [g] h)).   %% comment
