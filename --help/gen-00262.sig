%% random signature, 35 declarations
peano : type.
z : peano.
suc : peano -> peano.
tm : type.
ez : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
code : type.
cnil : code.
op : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc cnil C C. conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (unknownname E C3).
compile : eval E V -> code -> type.
compile/z : compile eval/z (op ez cnil).
comp_s : conc C1 (op ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> compile D1 C1 -> compile (ev_t1 D1) C.
run : eval (ss ez) (ss ez) = ev_s eval/z.
tm2 : type.
fn : (tm2 -> tm2) -> tm2.
ap : tm2 -> tm2 -> tm2.
size : tm2 -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sl : ({x} size x (suc z) -> size (F x) N) -> size (fn F) (suc N).
term1 : tm2 = fn ([y] y).
ex : size term1 (suc (suc z)) = sl ([y] [h] h).
same : peano -> peano -> type.
same/refl : {n : peano} same n n. pf : same (suc (suc z)) (suc (suc (suc (suc z)))) = same/refl _.
e : same (suc z) (suc z) = same/refl _.
eq1 : same (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = same/refl (suc (suc (suc (suc z)))).
