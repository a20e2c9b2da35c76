peano : type. o : peano.
ns : peano -> peano.
id : peano -> peano -> type.
id/refl : {n : peano} id n n.

pf : id o o = id/refl _.
eq1 : id (ns (ns (ns (ns o)))) (ns (ns (ns (ns o)))) = id/refl (ns (ns (ns (ns o)))).
