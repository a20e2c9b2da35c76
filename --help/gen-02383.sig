peano : type.
z : peano.
s : peano -> peano.
seq : cotype.
scons : peano -> seq -> seq.
b : seq = scons (s (s z)) (scons (s (s z)) b).
omega : peano = s omega.
k : peano -> peano = [a] a.
