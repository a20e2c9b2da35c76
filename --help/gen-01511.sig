%% random signature, 17 declarations
num : type.
z : num.
ns : num -> num.
tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
sz : tm -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({y} sz y (ns z) -> sz (F y) N) -> sz (lam F) (ns N).
ex : sz (lam ([v] v)) (ns (ns z)) = sz/lam ([v] [k] k). red : tm -> tm -> type.
red/b : red (at (lam F) E) (F E).
r1 : red (at (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = red/b.   %% comment
mark : num -> type.
mk : {n} mark n.

holds : {m} mark m -> type.   %% comment
ok1 : holds _ (mk (ns z)).
