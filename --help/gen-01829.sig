peano : type.
nz : peano.
s : peano -> peano.
one : peano = s (s (s nz)).
vec : peano -> type.
vnil : vec nz.
vc : peano -> vec N -> vec (s N).
v : vec nz = vnil.
v2 : vec (s nz) = vc (s (s nz)) vnil.
eqv : {n : peano} vec n -> vec n -> type. eqv/r : {n : peano} {w} eqv n w w.
eq1 : eqv _ (vc nz (vc nz vnil)) (vc nz (vc nz vnil)) = eqv/r _ _.
same : peano -> peano -> type.
refl : same N N.
eq1'2 : same (s nz) (s nz) = refl.
q : same one (s (s (s nz))) = refl. e : same (s (s nz)) (s (s nz)) = refl.
is : peano -> type.
pp : is (s (s (s nz))).
pd : is one = pp.
