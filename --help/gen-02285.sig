peano : type.   %% comment
nz : peano.
ns : peano -> peano.
k : peano = ns (ns (ns (ns nz))).
k2 : peano = ns (ns nz).   %% comment
exp : type.

abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
sl : ({y : exp} depth y (ns nz) -> depth (F y) N) -> depth (abs F) (ns N).
sz1 : depth (abs ([v] v)) (ns (ns nz)) = sl ([v] [h] h).
tag : peano -> type.

tagged : {x} tag x.   %% comment
use : {y} tag y -> type.
used : use _ (tagged (ns (ns (ns nz)))).
hx : tag _. 