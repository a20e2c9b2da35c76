peano : type.
z : peano.
ns : peano -> peano.
plus : peano -> peano -> peano -> type. plus_z : plus z N N.

plus_s : plus M N P' -> plus (ns M) N (ns P').
one+one : plus (ns (ns z)) (ns z) (ns (ns (ns z))) = plus_s (plus_s plus_z).
pf : plus (ns (ns z)) (ns (ns z)) (ns (ns (ns (ns z)))) = plus_s (plus_s plus_z).
vect : peano -> type.
vn : vect z.
vcons : peano -> vect N -> vect (ns N).
ys : vect (ns z) = vcons z vn.
pair : vect (ns (ns z)) = vcons (ns (ns z)) (vcons (ns z) vn).
