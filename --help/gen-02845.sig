%% random signature, 15 declarations
nat : type.
z : nat.
ns : nat -> nat. m : nat = z.
dbl : nat -> nat = [w] ns (ns (ns w)).
str : cotype.
scons : nat -> str -> str.
odds : str = evens.
evens : str = scons z evens2.
evens2 : str = scons (ns z) ones.
ones : str = scons (ns (ns z)) (scons (ns m) odds).
iter : nat -> str = [n] scons n (iter (ns n)).
from0 : str = iter m.
wrap : str -> str = [y] scons z y.
hh : str = wrap hh.
