peano : type.
o : peano.
ns : peano -> peano.

m : peano = o. add : peano -> peano = [w] ns (ns w).
str : cotype.
sc : peano -> str -> str. odds : str = sc (ns m) odds. st : str = ones.
ones : str = sc (ns m) a.
a : str = sc (ns (ns m)) b.
b : str = sc m (sc o st).
ones2 : str = sc (ns m) ones2.
from : peano -> str = [n] sc n (from (ns n)).
pre : str -> str = [v] sc o v.
h : str = pre h.
id : peano -> peano -> type. refl : {n : peano} id n n.
eq1 : id (ns (ns (ns (ns m)))) (ns (ns (ns (ns o)))) = refl _.
eq1'2 : id (ns (ns (ns (ns o)))) (ns (ns (ns (ns (ns o))))) = refl _.
eq1'3 : id o (ns o) = refl _.
