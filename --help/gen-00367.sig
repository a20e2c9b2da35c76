peano : type.
nz : peano.
ns : peano -> peano.
k : peano = ns (ns (ns (ns nz))).
two : peano = ns (ns nz).

f : peano -> peano = [x] ns x.
add : peano -> peano = [b] ns (ns (ns b)).
colist : cotype.
scons : peano -> colist -> colist.
b : colist = a.
a : colist = scons (ns (ns nz)) (scons (ns nz) ones).
ones : colist = b.
evens : colist = evens2.
evens2 : colist = scons nz zeros.
zeros :: colist = evens.
tl : colist -> colist = [w] scons nz w. hh : colist = tl hh.
omega : peano = ns omega.
