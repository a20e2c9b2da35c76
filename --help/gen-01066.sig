peano : type.
nz : peano. suc : peano -> peano.
three : peano = suc (suc (suc nz)).
two : peano = suc nz.
f : peano -> peano = [b] suc (suc (suc b)).
str : cotype.
scons : peano -> str -> str.
evens : str = evens2.
evens2 : str = scons two (scons (suc two) ones).
ones : str = ones2.
ones2 : str = scons nz evens.
a : str = scons two (scons (suc two) evens3).
evens3 : str = scons (suc (suc nz)) a.
a2 : str = b.
b : str = a3.

a3 : str = scons nz a4.
a4 : str = a2.
inf : peano = suc inf.
