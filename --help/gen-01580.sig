peano : type.
zero : peano.
s : peano -> peano.
c : peano = zero.
vect : peano -> type.
vnil : vect zero.
vcons : peano -> vect N -> vect (s N).
pair : vect (s (s zero)) = vcons (s c) vnil.
cat : {i : peano} {n : peano} {k : peano} vect i -> vect n -> vect k -> type.
cat/nil : cat zero N N vnil V V.
ac : cat M N P V W U -> cat (s M) N (s P) (vcons X V) W (vcons X U).
ap : cat _ _ _ (vcons zero vnil) vnil (vcons zero vnil) = ac cat/nil.
same : {n : peano} vect n -> vect n -> type.
same/refl : same _ V V.
eq1 : same (s c) (vcons (s zero) vnil) (vcons (s zero) vnil) = same/refl.

lab : peano -> type.
tagged : {x} lab x.
chk : {m} lab m -> type.
used : chk _ (tagged (s (s (s zero)))).
g : peano -> peano -> peano = [a] [y] zero.
k : peano = s (g zero zero) zero.
g2 : peano -> peano = [w] g w w.
g3 : peano -> peano -> peano = [a] [a] s a zero. 