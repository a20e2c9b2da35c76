peano : type.
nz : peano.
suc : peano -> peano.
dbl : peano -> peano = [v] suc (suc v).
dbl2 : peano -> peano = [y] suc (suc (dbl y)).
sum : peano -> peano -> peano -> type.
pz : sum nz N N.
sum/s : sum M N P -> sum (suc M) N (suc P).
d : sum nz nz nz = pz.
pf : sum (suc (suc (suc nz))) (suc (suc (suc nz))) (suc (suc (suc (suc (suc (suc nz)))))) = sum/s (sum/s (sum/s pz)). der : sum (suc (suc nz)) (suc nz) (suc (suc (suc nz))) = sum/s (sum/s pz).   %% comment
dbl3 : peano -> peano -> type.   %% comment
twice/i : sum N N M -> dbl3 N M.
dd : dbl3 (suc nz) (dbl nz) = twice/i (sum/s pz).
tm : type.
lam : (tm -> tm) -> tm. ap : tm -> tm -> tm.

sz : tm -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1). sz/l : ({y : tm} sz y (suc nz) -> sz (F y) N) -> sz (lam F) (suc N). sz1 : sz (lam ([v] lam ([w] v))) (suc (suc (suc nz))) = sz/l ([v] [h] sz/l ([w] [g] h)).
sz1'2 : sz (lam ([y] ap (lam ([q] q)) y)) (suc (suc (suc (suc nz)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
d2 : sz (lam ([y] ap y y)) (suc (suc (suc nz))) = sz/l ([y] [h] sa h h).
vd : peano -> type.
wd : vd N = wd.

