peano : type.
nz : peano.

suc : peano -> peano.
m : peano = suc nz.
f : peano -> peano = [v] suc v.
f2 : peano -> peano = [x] suc x.
same : peano -> peano -> type.
same/refl : same N N.
pf : same (suc (suc nz)) (suc (suc nz)) = same/refl.
