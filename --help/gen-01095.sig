num : type.
nz : num. ns : num -> num.
two : num = ns (ns (ns nz)).
one : num = ns (ns (ns (ns nz))).
one2 : num = ns (ns (ns (ns nz))).

dbl : num -> num = [v] ns (ns v).
add : num -> num = [a] ns (ns (ns (dbl a))).
colist : cotype.
scons : num -> colist -> colist.
b : colist = scons (ns (ns nz)) a.
a : colist = scons (ns nz) b.
b2 : colist = scons (ns nz) odds. odds : colist = scons nz (scons nz b3).
b3 : colist = evens.
evens : colist = b2.
iter : num -> colist = [m] scons m (iter (ns m)).
all : colist = iter one.
wrap : colist -> colist = [w] scons nz w.
h : colist = wrap h.
eq : num -> num -> type.
eq/refl : eq N N.
eq1 : eq (ns (ns nz)) (ns (ns nz)) = eq/refl.
q : eq nz nz = eq/refl.
is : num -> type. pp : is (ns (ns nz)).
pq : is (ns (ns nz)) = pp.   %% comment
