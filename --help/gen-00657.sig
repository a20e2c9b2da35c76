%% random signature, 18 declarations
peano : type.
zero : peano.
s : peano -> peano. tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.

size : tm -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1). size/lam : ({y : tm} size y (s zero) -> size (F y) N) -> size (lam F) (s N).
d : size (lam ([v] lam ([w] v))) (s (s zero)) = size/lam ([v] [h] size/lam ([w] [g] h)).

ex : size (lam ([v] lam ([w] v))) (s (s zero)) = size/lam ([v] [h] size/lam ([w] [g] h)). whnf : tm -> tm -> type.
whnf/b : whnf (at (lam F) E) (F E).
rd : whnf (at (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = whnf/b.
same : peano -> peano -> type.
rf : {n : peano} same n n.
eq1 : same (s (s (s (s zero)))) (s (s (s (s zero)))) = rf _.
pf : same (s (s zero)) (s (s zero)) = rf _. 