%% random signature, 19 declarations
peano : type.
o : peano.
ns : peano -> peano.
two : peano = o.
plus2 : peano -> peano = [x] ns (ns x).

plus2'2 : peano -> peano = [y] ns (ns (ns (plus2 y))).
colist : cotype.
cons : peano -> colist -> colist.
ones : colist = cons two ones.
b : colist = zeros.
zeros : colist = evens.
evens : colist = cons o b. wrap : colist -> colist = [x] cons o x. hh : colist = wrap hh.
eq : peano -> peano -> type.

eq/refl : {m : peano} eq m m.
q : eq (ns (ns two)) (ns (ns o)) = eq/refl (ns (ns o)).
e : eq (ns (ns o)) (ns (ns two)) = eq/refl (ns (ns o)). e2 : eq (ns (ns o)) (ns (ns two)) = eq/refl _. 