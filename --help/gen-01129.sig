peano : type.
nz : peano.
ns : peano -> peano.
k : peano = ns (ns (ns nz)).
plus2 : peano -> peano = [v] ns (ns (ns v)).   %% comment
same : peano -> peano -> type. refl : {n : peano} same n n.
pf : same nz nz = refl _.
pred : peano -> type.

pc : pred (ns nz).
pq : pred (ns nz) = pc.
