peano : type.
o : peano.
suc : peano -> peano.
one : peano = suc (suc (suc (suc o))).
dbl : peano -> peano = [w] suc (suc w).
plus : peano -> peano -> peano -> type.
pz : plus o N N.
plus/s : plus M N P -> plus (suc M) N (suc P).
one+one : plus (suc o) (suc o) (suc (suc o)) = plus/s pz.
pf : plus (suc (suc (suc o))) (suc o) one = plus/s (plus/s (plus/s pz)).
pf2 : plus (dbl o) (suc (suc o)) one = plus/s (plus/s pz).
