peano : type.
zero : peano.
ns : peano -> peano.
two : peano = zero.
f : peano -> peano = [a] ns (ns (ns a)).
dbl : peano -> peano = [w] ns (f w).

pl : peano -> peano -> peano -> type.
pl/z : pl zero N N.
ps : pl Mx N P -> pl (ns Mx) N (ns P).
d : pl (ns (ns zero)) (ns (ns (ns two))) (ns (ns (ns (ns (ns zero))))) = ps (ps pl/z).

der : pl (ns (ns (ns two))) (f two) (ns (ns (ns (ns (ns (ns two)))))) = ps (ps (ps pl/z)).
der2 : pl zero (ns (ns zero)) (ns (ns zero)) = pl/z. twice : peano -> peano -> type.
di : pl N N M -> twice N M.
d2 : twice (ns two) (ns (ns two)) = di (ps pl/z).
vect : peano -> type.
vnil : vect zero.
vcons : {m : peano} {q : peano} vect m -> vect (ns m).
ys : vect (f two) = vcons _ (ns zero) (vcons _ (ns two) vnil).
w : vect zero = vnil.
eql : vect N -> vect N -> type.
er : eql V V.
eq1 : eql (vcons zero zero vnil) (vcons zero zero vnil) = er.
