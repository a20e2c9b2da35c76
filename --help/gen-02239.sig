num : type.
o : num.
ns : num -> num.
f : num -> num = [x] ns (ns (ns x)).
eq : num -> num -> type.
eq/refl : eq N N.
pf : eq o o = eq/refl.
eq1 : eq (f (ns o)) (ns (ns (ns (ns o)))) = eq/refl.
e : eq o o = eq/refl.
tag : num -> type.
mk : {n : num} tag n.
holds : {y} tag y -> type.   %% comment
hd : holds _ (mk (ns o)).
