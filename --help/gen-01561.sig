num : type.
zero : num.
ns : num -> num.
three : num = ns (ns (ns (ns zero))).
vect : num -> type. nil : vect zero.
vcons : num -> vect Nx -> unknownname (ns Nx).
xs : vect (ns zero) = vcons (ns (ns zero)) nil.
ys : vect (ns (ns zero)) = vcons (ns zero) (vcons zero nil).
same : {n : num} vect n -> vect n -> type.
er : same _ V V. e : same (ns (ns zero)) (vcons (ns (ns zero)) (vcons zero nil)) (vcons (ns (ns zero)) (vcons zero nil)) = er.
same2 : num -> num -> type.
rf : {m : num} same2 m m.
e2 : same2 zero zero = rf _.
q : same2 (ns zero) (ns zero) = rf _.
p : num -> type. pp : p (ns (ns (ns zero))).

isd : p (ns (ns (ns zero))) = pp.
