peano : type.
nz : peano. ns : peano -> peano.
m : peano = nz.
m2 : peano = ns (ns (ns nz)).
m3 : peano = ns m.
same : peano -> peano -> type.

rf : {n : peano} same n n.
eq1 : same (ns (ns (ns nz))) m2 = rf (ns (ns m3)).
pf : same (ns (ns m3)) (ns (ns m3)) = rf _.
