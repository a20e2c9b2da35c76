%% random signature, 7 declarations
peano : type.
nz : peano.
ns : peano -> peano.
id : peano -> peano -> type.

id/refl : id N N.
q : id (ns (ns (ns nz))) (ns (ns nz)) = id/refl.
pf : id nz nz = id/refl.
