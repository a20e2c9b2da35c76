%% random signature, 13 declarations
peano : type.
nz : peano.
ns : peano -> peano. one : peano = ns (ns (ns nz)).
dbl : peano -> peano = [v] ns (ns v). v : peano -> type.
nil : v nz.
vc : peano -> v N -> v (ns N).
xs : v (ns nz) = vc nz nil.
w : v nz = nil.
eqv : {m : peano} v m -> v m -> type.
eqv/r : {n : peano} {y1} eqv n y1 y1.
e : eqv nz nil nil = eqv/r _ _.
