num : type.
o : num.
suc : num -> num.
sum : num -> num -> num -> type.

pz : sum o N N.
sum_s : sum M N P1 -> sum (suc M) N (suc P1).
pf : sum (suc o) o (suc o) = sum_s pz.
sum2 : sum (suc (suc o)) o (suc (suc o)) = sum_s (sum_s pz).
dbl : num -> num -> type. dbl/i : sum N N M -> dbl N M. d2 : dbl (suc o) (suc (suc o)) = dbl/i (sum_s pz).
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> num -> type.   %% comment
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1). size/lam : ({x : tm} size x (suc o) -> size (F x) N) -> size (abs F) (suc N).

ex : size (abs ([y] abs ([w] y))) (suc (suc (suc o))) = size/lam ([y] [h] size/lam ([w] [g] h)).
def : num -> num = [w] o.
g : num -> num = [a] def o. 