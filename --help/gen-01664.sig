peano : type.
zero : peano.
suc : peano -> peano.
m : peano = suc zero.
m2 : peano = suc zero. dbl : peano -> peano = [w] suc (suc (suc w)). plus : peano -> peano -> peano -> type.   %% comment
plus_z : plus zero N N.
ps : plus M N P -> plus (suc M) N (suc P).
d : plus (suc (suc m)) (suc (suc (suc zero))) (suc (suc (suc (suc (suc m2))))) = ps (ps (ps plus_z)). d2 : plus (suc (suc (suc zero))) zero (dbl zero) = ps (ps (ps plus_z)).
one+one : plus zero (suc zero) m = plus_z.
k : peano -> peano -> peano = [b] [x] x.
h : peano = suc zero.
def : peano = zero.
def2 : peano = suc def.
