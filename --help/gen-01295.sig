num : type.
o : num.
ns : num -> num.
one : num = ns (ns (ns (ns o))).
m : num = ns (ns o).
one2 : num = ns m.
add : num -> num = [a] ns (ns (ns a)).

same : num -> num -> type. refl : {n : num} same n n.
e : same (ns (ns (ns (ns o)))) (ns (ns (ns (ns o)))) = refl _.
q : same o o = refl _.
e2 : same (ns (ns (ns (ns o)))) (ns (ns (ns (ns o)))) = refl _.
is : num -> type.
isc : is m.

pd : is (ns (ns o)) = isc.
