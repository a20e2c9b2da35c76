peano : type.
z : peano.
suc : peano -> peano.
one : peano = suc z.
plus : peano -> peano -> peano -> type.
pz : plus z N N.
ps : plus M' N P -> plus (suc M') N (suc P). one+one : plus one (suc (suc one)) (suc (suc (suc one))) = ps pz.
{ der : plus z (suc z) one = pz z.

double : peano -> peano -> type.
di : plus N N M -> double N M.
dd : double one (suc (suc z)) = di (ps pz).
same : peano -> peano -> type.
refl : same N N.
eq1 : same (suc (suc (suc one))) (suc (suc (suc one))) = refl.
q : same (suc (suc one)) (suc (suc one)) = refl.
pf : same z z = refl.   %% comment
