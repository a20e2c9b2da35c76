num : type.

nz : num.
suc : num -> num.
plus2 : num -> num = [w] suc (suc (suc w)).
dbl : num -> num = [a] suc a.
pl : num -> num -> num -> type.   %% comment
pl_z : pl nz N1 N1.
pl/s : pl M1 N P -> pl (suc M1) N (suc P).
pf : pl (dbl (suc (suc nz))) (dbl nz) (suc (suc (suc (suc nz)))) = pl/s (pl/s (pl/s pl_z)).
one+one : pl (dbl (suc nz)) nz (suc (suc nz)) = pl/s (pl/s pl_z). d : pl (suc (suc nz)) (suc (suc nz)) (suc (suc (suc (suc nz)))) = pl/s (pl/s pl_z).
twice : num -> num -> type.
twice/i : pl N2 N2 M -> twice N2 M.
d2 : twice nz nz = twice/i pl_z.
tm : type.
fn : (tm -> tm) -> tm.   %% comment
at : tm -> tm -> tm.
size : tm -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
sl : ({x : tm} size x (suc nz) -> size (F x) N) -> size (fn F) (suc N).
ex : size (fn ([v] fn ([w] v))) (suc (suc (suc nz))) = sl ([v] [h] sl ([w] [g] h)).
ex2 : size (fn ([v] at (fn ([q] q)) v)) (suc (suc (suc (suc nz)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
term1 : tm = fn ([y] y).
ex3 : size term1 (suc (suc nz)) = sl ([y] [h] h). beta : tm -> tm -> type.
rb : beta (at (fn F) E) (F E).
r1 : beta (at (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = rb. tag : num -> type.
tagged : {n : num} tag n.
use : {y} tag y -> type.
ok1 : use _ (tagged (suc (suc nz))).
