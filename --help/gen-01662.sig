peano : type.
o : peano.
ns : peano -> peano.
dbl : peano -> peano = [y] ns (ns y).
inc : peano -> peano = [x] ns x.
eq : peano -> peano -> type.
eq/refl : {n : peano} eq n n.
pf : eq (ns (ns (ns o))) (ns (ns (ns o))) = eq/refl _.
e : eq o o = eq/refl _.
eq1 : eq (dbl (ns o)) (ns (ns (ns o))) = eq/refl _.
pred : peano -> type.
isc : pred (inc (ns o)).
pd : pred (ns (ns o)) = isc.
unit : type.
ff : peano -> unit.
unit2 : type.
red : unit2 -> peano -> unit2.
