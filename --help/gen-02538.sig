nn : type.
zero : nn. ns : nn -> nn.
k : nn = ns (ns (ns (ns zero))). m : nn = zero.
three : nn = ns (ns zero).

colist : cotype.
cons : nn -> colist -> colist.
odds : colist = zeros.
zeros : colist = a.
a : colist = cons (ns zero) (cons zero st).
st : colist = odds.
pre : colist -> colist = [x] cons zero x.
hh : colist = pre hh.
id : nn -> nn -> type.
refl : {n : nn} id n n.
pf : id three (ns (ns zero)) = refl _.
q : id three (ns (ns zero)) = refl _.

pf2 : id (ns three) (ns (ns zero)) = refl _.
is : nn -> type.
isc : is zero.

pd : is zero = isc.
