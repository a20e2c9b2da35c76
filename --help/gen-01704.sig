peano : type.

o : peano. suc : peano -> peano.
two : peano = suc (suc (suc o)).
k : peano = suc (suc o).
one : peano = suc (suc (suc o)).
f : peano -> peano = [v] suc v.   %% comment
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sz/l : ({x : tm} size x (suc o) -> size (F x) N) -> size (lam F) (suc N).
ex_t : tm = lam ([y] ap y y).
d : size ex_t (f (suc (suc o))) = sz/l ([y] [h] sz/a h h).
sz1 : size (lam ([y] ap y y)) (f (f (suc o))) = sz/l ([y] [h] sz/a h h).
ex : size (lam ([y] y)) k = sz/l ([y] [h] h).
beta : tm -> tm -> type.
beta/b : beta (ap (lam F) E) (F E).
rd : beta (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
tree : type.
red : tree.
node : peano -> tree.
unit : type.
ff : unit.
k2 : unit = ff.
