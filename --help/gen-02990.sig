nn : type.
o : nn.
suc : nn -> nn.
m : nn = suc (suc o).
one : nn = suc (suc o).
add : nn -> nn = [b] suc (suc b).
dbl : nn -> nn = [y] suc (suc y).
sum : nn -> nn -> nn -> type.
pz : sum o N N.
sum/s : sum M N P -> sum (suc M) N (suc P).
der : sum o (suc (suc o)) one = pz.
der2 : sum (suc o) (suc o) (suc (suc o)) = sum/s pz.
same : nn -> nn -> type.
rf : same N N.
pf : same (suc (suc one)) (suc (suc (suc (suc o)))) = rf.
e : same o o = rf.
pred : nn -> type.
pp : pred o.
pd : pred o = pp.
tag : nn -> type.

mk : {n} tag n.
use : {y} tag y -> type.
used : use _ (mk (suc m)).
