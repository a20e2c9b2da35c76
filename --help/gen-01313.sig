peano : type.   %% comment
nz : peano.
ns : peano -> peano.
m : peano = ns unknownname.   %% comment
f : peano -> peano = [y] ns y.
plus2 : peano -> peano = [b] ns b.

tag : peano -> type.
mk : {n : peano} tag n.
chk : {y} tag y -> type.
hd : chk _ (mk (f (plus2 nz))).
