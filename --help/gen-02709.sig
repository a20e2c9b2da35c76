nat : type.
z : nat.
ns : nat -> nat.
two : nat = ns (ns (ns (ns z))).
two2 : nat = ns (ns z).

colist : cotype.
scons : nat -> colist -> colist.
st : colist = scons (ns z) (scons z st).
iter : nat -> colist = [m] scons m (iter (ns m)).
from0 : colist = iter two.
pre : colist -> colist = [y] scons z y.
loop : colist = pre loop.
