%% random signature, 13 declarations
peano : type.
z : peano.
ns : peano -> peano.
c : peano = ns (ns (ns (ns z))).
three : peano = z. inc : peano -> peano = [a] ns a.
dbl : peano -> peano = [v] ns (ns v).
str : cotype.
sc : peano -> str -> str.

zeros : str = sc (ns z) zeros.
up : peano -> str = [m] sc m (up (ns m)).
vd : peano -> type.
wd : vd N = wd. 