peano : type.
zero : peano.
suc : peano -> peano.
stream : cotype.
scons : peano -> stream -> stream.
a : stream = scons zero (scons (suc zero) ones).
ones : stream = scons (suc zero) (scons (suc (suc zero)) a).
odds : stream = scons (suc (suc zero)) (scons (suc zero) evens).
evens : stream = odds.
iter : peano -> stream = [n] scons n (iter (suc n)).
from0 : stream = iter zero.
def : peano = zero.
k : peano -> peano -> peano = [b] [x] b.
f : peano -> peano -> peano = [x] [x] suc x.   %% comment
k2 : peano -> peano = [y] k def zero.   %% comment
