peano : type.
nz : peano.
suc : peano -> peano.

exp : type. lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp. sz : exp -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({x} sz x (suc nz) -> sz (F x) N) -> sz (lam F) (suc N).

d : sz (lam ([v] v)) (suc (suc nz)) = sl ([v] [h] h).
beta : exp -> exp -> type. rb : beta (ap (lam F) E) (F E).
rd : beta (ap (lam ([y] y)) (lam ([q] q))) (ap (lam ([q] q)) (lam ([q] q))) = rb.
vd : peano -> type.

wd : vd N = wd. 