peano : type. z : peano.
ns : peano -> peano.
one : peano = ns (ns (ns (ns z))).   %% comment
c : peano = ns (ns (ns (ns z))).
f : peano -> peano = [w] ns (ns w).
vec : peano -> type.
vn : vec z.
vc : peano -> vec N -> vec (ns N).
w : vec (ns (ns (ns z))) = vc (ns (ns z)) (vc z (vc (ns z) vn)).
cat : vec M1 -> vec N -> vec P -> type.
cat/nil : cat vn V V. cat/c : unknownname V W U -> cat (vc X V) W (vc X U).
ap : cat (vc z vn) vn (vc z vn) = cat/c cat/nil.
str : cotype.
cons : peano -> str -> str.
odds : str = cons (f z) (cons (ns z) odds).
tl : str -> str = [y] cons z y.
h : str = tl h.

