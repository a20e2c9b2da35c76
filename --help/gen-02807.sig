peano : type.
o : peano.
suc : peano -> peano.
two : peano = suc (suc (suc o)).
m : peano = suc (suc (suc (suc o))).
m2 : peano = suc (suc o).
dbl : peano -> peano = [y] suc (suc y).
id : peano -> peano -> type.
refl : id N N.
pf : id (suc o) (suc o) = refl.
