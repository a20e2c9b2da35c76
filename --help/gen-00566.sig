%% random signature, 17 declarations
peano : type.
z : peano.
ns : peano -> peano.
plus2 : peano -> peano = [a] ns (ns (ns a)).   %% comment
f : peano -> peano = [a] ns (ns (plus2 a)).   %% comment
tm : type.

lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sl : ({y} sz y (ns z) -> sz (F y) N) -> sz (lam F) (ns N).
sz1 : sz (lam ([v] v)) (ns (ns z)) = sl ([v] [k] k).
ex : sz (lam ([y] apply y y)) (plus2 z) = sl ([y] [k] sz/ap k k).

ex2 : sz (lam ([v] apply (lam ([q] q)) v)) (plus2 (ns z)) = sl ([v] [k] sz/ap (sl ([q] [g] g)) k).
red : tm -> tm -> type.
rb : red (apply (lam F) E) (F E).
r1 : red (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = rb.
