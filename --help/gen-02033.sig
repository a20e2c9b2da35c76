nat : type.
o : nat.
ns : nat -> nat.
one : nat = ns (ns (ns o)). two : nat = ns o. one2 : nat = o.
inc : nat -> nat = [w] ns (ns w).
stream : cotype.
scons : nat -> stream -> stream.
evens : stream = scons (ns (ns o)) a.
a : stream = odds.
odds : stream = scons (ns one2) a2.
a2 : stream = scons (ns (ns o)) evens.
from : nat -> stream = [x] scons x (from (ns x)).

nats : stream = from two.
