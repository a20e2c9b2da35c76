peano : type.
o : peano.
ns : peano -> peano.
three : peano = ns (ns (ns (ns o))).
c : peano = ns (ns (ns (ns o))).
dbl : peano -> peano = [x] ns (ns x).
colist : cotype.
sc : peano -> colist -> colist.
evens : colist = sc o a.
a : colist = sc (ns o) ones.
ones : colist = sc o ones2.
ones2 : colist = sc (ns o) evens. tree : type.
leaf : peano -> tree.
tt : peano -> tree -> tree.
node : peano -> tree.
bool : type.
leaf2 : peano -> bool.
tt2 : tree -> bool.
f : bool -> bool -> peano = [x] [b] o.
k : tree -> tree -> peano = [x] [x] o.
