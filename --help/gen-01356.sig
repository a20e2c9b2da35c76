peano : type.
zero : peano.
suc : peano -> peano.
seq : cotype.
scons : peano -> seq -> seq.
odds : seq = scons (suc zero) odds.

b : seq = ones.
ones : seq = ones2.
ones2 : seq = b.
up : peano -> seq = [m] scons m (up (suc m)).
all : seq = up zero.
