num : type.
nz : num.
s : num -> num.
c : num = s nz.
dbl : num -> num = [w] s w.
eq : num -> num -> type. refl : eq N N.
q : eq (s (s (s (s nz)))) (s (s (s (s nz)))) = refl. e : eq (s (s (s (s nz)))) (s (s (s (s nz)))) = refl.

pred : num -> type.

pc : pred (s (s (s nz))).
pd : pred (s (s (s nz))) = pc.
lab : num -> type.
mk : {x} lab x.
holds : {y} lab y -> type.
used : holds _ (mk (s c)).
free : lab _.
