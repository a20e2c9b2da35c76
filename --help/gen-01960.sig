peano : type.
nz : peano.
succ : peano -> peano.
m : peano = succ (succ (succ (succ nz))).
k : peano = succ (succ nz).
dbl : peano -> peano = [w] succ (succ w).
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
size/lam : ({y} size y (succ nz) -> size (F y) N) -> size (abs F) (succ N).
ex : size (abs ([y] at (abs ([q] q)) y)) (succ (succ (succ (succ nz)))) = size/lam ([y] [h] sa (size/lam ([q] [g] g)) h).
term1 : tm = abs ([y] abs ([w] y)).
sz1 : size term1 (dbl (succ nz)) = size/lam ([y] [h] size/lam ([w] [g] h)).
