%% random signature, 7 declarations
peano : type.
nz : peano.
ns : peano -> peano.
list : peano -> type.
vnil : list nz.
cons : peano -> list N -> list (ns N).
ys : list (ns (ns (ns nz))) = cons nz (cons (ns nz) (cons nz vnil)).
