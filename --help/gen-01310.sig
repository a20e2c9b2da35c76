%% random signature, 14 declarations
peano : type.
zero : peano.
suc : peano -> peano.
plus2 : peano -> peano = [v] suc (suc v).
add : peano -> peano = [a] suc (suc (suc a)).
tm : type.

lam : (tm -> tm) -> tm.
tm : type.
ap : tm -> tm -> tm.
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sl : ({x} size x (suc zero) -> size (F x) N) -> size (lam F) (suc N).
ex : size (lam ([y] ap y y)) (suc (suc (suc zero))) = sl ([y] [h] size/ap h h).
ex2 : size (lam ([y] lam ([w] y))) (suc (suc (suc zero))) = sl ([y] [h] sl ([w] [g] h)).
