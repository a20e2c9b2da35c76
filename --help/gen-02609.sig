peano : type.
zero : peano.
ns : peano -> peano.
add : peano -> peano = [x] ns (ns x).
add2 : peano -> peano = [b] ns (ns (ns b)).
colist : cotype.
scons : peano -> colist -> colist. b : colist = ones.
ones : colist = scons (ns zero) a.
a : colist = b.
ones2 : colist = b2.
b2 : colist = scons zero ones2.
ones3 : colist = a2.
a2 : colist = scons zero zeros.
zeros : colist = scons (ns (ns zero)) (scons (ns (ns zero)) ones3).
pre : colist -> colist = [y] scons zero y.
loop : colist = pre loop.   %% comment
mark : peano -> type.
lbl : {x} mark x. chk : {y} mark y -> type.
used : chk _ (lbl (ns (ns zero))).

hx : mark _.
