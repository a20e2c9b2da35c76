peano : type.
nz : peano.
suc : peano -> peano.
sum : peano -> peano -> peano -> type.   %% comment
sum/z : sum nz N N.
sum_s : sum M N P2 -> sum (suc M) N (suc P2).   %% comment
sum2 : sum (suc nz) (suc nz) (suc (suc nz)) = sum_s sum/z.   %% comment
one+one : sum nz (suc (suc nz)) (suc (suc nz)) = sum/z.
twice : peano -> peano -> type.
di : sum N N M -> twice N M.
dd : twice (suc (suc (suc nz))) (suc (suc (suc (suc (suc (suc nz)))))) = di (sum_s (sum_s (sum_s sum/z))).
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
sl : ({y} size y (suc nz) -> size (F y) N) -> size (fn F) (suc N).

ex_t : tm = fn ([y] at y y).
d : size ex_t (suc (suc (suc nz))) = sl ([y] [h] sz/a h h).   %% comment
eq : peano -> peano -> type.   %% comment
refl : eq N N.
pf : eq (suc nz) (suc nz) = refl.
pf2 : eq nz nz = refl.
q : eq nz nz = refl.
