peano : type.
zero : peano.
ns : peano -> peano. plus2 : peano -> peano = [x] ns (ns (ns x)).
same : peano -> peano -> type.
same/refl : same N N.
q : same zero zero = same/refl. eq1 : same (plus2 zero) (ns (ns (ns zero))) = same/refl.
