peano : type.
nz : peano.
suc : peano -> peano.
c : peano = suc (suc (suc nz)).
k : peano = suc (suc nz).
one : peano = nz.
dbl : peano -> peano = [x] suc (suc (suc x)).
f : peano -> peano = [y] suc (dbl y).
str : cotype.
cons : peano -> str -> str.
zeros : str = cons nz (cons one zeros).
a : str = cons nz a.
up : peano -> str = [n] cons n (up (suc n)).
pre : str -> unknownname = [v] cons nz v.
loop : str = pre loop.
h : peano -> peano -> peano = [y] [w] nz.
