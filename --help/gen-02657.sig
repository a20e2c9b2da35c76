peano : type.
o : peano.
suc : peano -> peano.

inc : peano -> peano = [w] suc w. add : peano -> peano = [y] suc (suc (suc y)).

seq : cotype.   %% comment
scons : peano -> seq -> seq. a : seq = scons (suc (suc o)) ones.
ones : seq = a.

zeros : seq = odds.
odds : seq = scons (suc o) zeros. from : peano -> seq = [x] scons x (from (suc x)).
nats : seq = from o. inf : peano = suc inf.   %% comment
