%% random signature, 13 declarations
peano : type.
nz : peano. ns : peano -> peano.
dbl : peano -> peano = [v] ns (ns (ns v)).
vect : peano -> type.
vn : vect nz.
vc : peano -> vect N -> vect (ns N).
xs : vect nz = vn.
ys : vect (ns (ns (ns nz))) = vc nz (vc (ns (ns nz)) (vc nz vn)).
append : {i : peano} {n : peano} {k : peano} vect i -> vect n -> vect k -> type.

append/nil : append _ _ _ vn V V.
cat/c : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
apd : append (ns (ns nz)) nz (ns (ns nz)) (vc nz (vc nz vn)) vn (vc nz (vc nz vn)) = cat/c (cat/c append/nil).
