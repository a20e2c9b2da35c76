peano : type.
o : peano.
succ : peano -> peano.
c : peano = succ (succ (succ o)).
pl : peano -> peano -> peano -> type.
pl_z : pl o N N.
ps : pl M N P -> pl (succ M) N (succ P).
d : pl o (succ o) (succ o) = pl_z.   %% comment
one+one : pl (succ (succ o)) (succ o) (succ (succ (succ o))) = ps (ps pl_z).
der : pl o o o = pl_z.
tag : peano -> type.
tagged : {x} tag x.
holds : {y} tag y -> type.
ok1 : holds _ (tagged o).
vd : peano -> type.
impl2 : vd N = impl2.   %% comment
