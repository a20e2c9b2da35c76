num : type.
o : num.
ns : num -> num.
two : num = o.

inc : num -> num = [a] ns (ns a).
id : num -> num -> type.
id/refl : id N N.
pf : id (inc two) (ns (ns two)) = id/refl.
q : id (ns (ns (ns o))) (ns (ns (ns o))) = id/refl. q2 : id (ns (ns (ns o))) (ns (ns (ns two))) = id/refl.
pred : num -> type.
pp : pred (ns (ns (ns two))).
isd : pred (ns (ns (ns two))) = pp.
