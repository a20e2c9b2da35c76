peano : type.
nz : peano.
s : peano -> peano.
vect : peano -> type.
vnil : vect nz.
vc : peano -> vect N -> vect (s N).
ys : vect (s (s (s nz))) = vc nz (vc nz (vc (s (s nz)) vnil)).

eql : {m : peano} vect m -> vect m -> type.
eqv/r : eql _ V V.
eq1 : eql _ (vc (s (s nz)) (vc nz vnil)) (vc (s (s nz)) (vc nz vnil)) = eqv/r.

pad : {m : peano} vect m -> vect (s m) = [m] [w] vc (s nz) w.
p1 : vect (s nz) = pad nz vnil.
