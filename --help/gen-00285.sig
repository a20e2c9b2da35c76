peano : type.
zero : peano.
ns : peano -> peano.
vec : peano -> type.
vn : vec zero.
vcons : peano -> vec N -> vec (ns N).
ys : vec (ns (ns zero)) = vcons (ns zero) (vcons (ns zero) vn).
w : vec (ns zero) = vn.
append : {m : peano} {j : peano} {p : peano} vec m -> vec j -> vec p -> type.
cat/n : append zero N N vn V V.
cat/c : append M N P V W U -> append (ns M) N (ns P) (vcons X V) W (vcons X U).

ap : append _ _ _ (vcons (ns (ns zero)) (vcons (ns zero) vn)) vn (vcons (ns zero) (vcons (ns (ns zero)) (vcons (ns zero) vn))) = cat/c (cat/c cat/n).
eqv : {m : peano} vec m -> vec m -> type.
er : {n : peano} {v} eqv n v v.

eq1 : eqv zero vn vn = er _ _. 