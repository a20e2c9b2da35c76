%% random signature, 19 declarations
peano : type.
nz : peano.
suc : peano -> peano.
plus : peano -> peano -> peano -> type.
pz : plus nz N N. plus/s : plus M N P -> plus (suc M) N (suc P).
one+one : plus (suc (suc nz)) nz (suc (suc nz)) = plus/s (plus/s pz).
der : plus (suc (suc nz)) (suc (suc nz)) (suc (suc (suc (suc nz)))) = plus/s (plus/s pz).
der2 : plus (suc (suc nz)) (suc (suc (suc nz))) (suc (suc (suc (suc (suc nz))))) = plus/s (plus/s pz). dbl : peano -> peano -> type.
dbl/i : plus N N M1 -> dbl N M1.
db : dbl (suc nz) (suc (suc nz)) = dbl/i (plus/s pz). color : type.
tt : color.
mk : color.
red : peano -> color -> color.
k : color -> peano -> peano = [b] [w] suc w.
g : peano -> color -> peano = [x] [b] x.
h : color -> color = [w] w.
