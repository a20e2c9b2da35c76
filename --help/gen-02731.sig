%% random signature, 15 declarations
peano : type.
nz : peano.
succ : peano -> peano.
plus : peano -> peano -> peano -> type. pz : plus nz N N. plus_s : plus M N P -> plus (succ M) N (succ P).
der : plus (succ (succ (succ nz))) (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ (succ nz))))))) = plus_s (plus_s (plus_s pz)).
der2 : plus (succ nz) (succ (succ (succ nz))) (succ (succ (succ (succ nz)))) = plus_s pz.
stream : cotype.
sc : peano -> stream -> stream.
zeros : stream = evens.
evens : stream = sc (succ nz) (sc (succ (succ nz)) ones).
ones : stream = zeros.
iter : peano -> stream = [x] iter (succ x).
from0 : stream = iter nz.
