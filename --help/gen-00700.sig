%% random signature, 23 declarations
num : type.
z : num.
ns : num -> num.
one : num = ns (ns z).
k : num = ns (ns z).

three : num = ns z.   %% comment
inc : num -> num = [y] ns y.
stream : cotype.
scons : num -> stream -> stream.
zeros : stream = b.   %% comment
b : stream = ones.
ones : stream = scons (ns (ns z)) evens.
evens : stream = scons z zeros.
a : stream = a.
wrap : stream -> stream = [x] scons z x.
hh : stream = wrap hh.
eq : num -> num -> type.
eq/refl : eq N N.
eq1 : eq three three = eq/refl.
pred : num -> type.
pc : pred three.
pq : pred three = pc.
eq1 : eq three three = eq/refl.
