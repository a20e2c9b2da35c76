peano : type.

z : peano.
ns : peano -> peano.
pl : peano -> peano -> peano -> type.
pl_z : {n} pl z n n. pl/s : {m : peano} {n : peano} {p : peano} pl m n p -> pl (ns m) n (ns p).
d : pl (ns z) (ns (ns z)) (ns (ns (ns z))) = pl/s _ _ _ (pl_z _).
one+one : pl (ns (ns z)) (ns (ns z)) (ns (ns (ns (ns z)))) = pl/s _ _ _ (pl/s _ _ _ (pl_z (ns (ns z)))).
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({y : tm} size y (ns z) -> size (F y) N) -> size (fn F) (ns N).
sz1 : size (fn ([y] at y y)) (ns (ns (ns z))) = sl ([y] [h] sa h h).
idt : tm = fn ([v] at (fn ([q] q)) v).
d2 : size idt (ns (ns (ns (ns z)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
d3 : size (fn ([v] fn ([w] v))) (ns (ns (ns z))) = sl ([v] [h] sl ([w] [g] h)).
tag : peano -> type.

tagged : {n : peano} tag n.
chk : {y} tag y -> type.
ok1 : chk _ (tagged (ns z)).
unsolved : tag _.
many : peano z.
