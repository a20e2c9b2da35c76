peano : type.
z : peano.
suc : peano -> peano.
vec : peano -> type.
nil : vec z.
vcons : peano -> vec N -> vec (suc N).
v : vec (suc (suc (suc z))) = vcons (suc z) (vcons (suc z) (vcons (suc z) nil)).
str : cotype.
sc : peano -> str -> str. st : str = sc (suc (suc z)) (sc z st).
odds : str = sc (suc z) (sc (suc z) a).
a : str = sc (suc z) ones.
ones : str = st2.
st2 : str = odds.
up : peano -> str = [x] sc x (up (suc x)).
same : peano -> peano -> type.
same/refl : {n : peano} same n n.
pf : same (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = same/refl (suc (suc (suc (suc z)))).
eq1 : same (suc z) (suc z) = same/refl _.
