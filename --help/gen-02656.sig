nat : type.
z : nat.
ns : nat -> nat.
list : nat -> type.
vnil : list z.
vcons : nat -> list N -> list (ns N).
ys : list (ns (ns (ns z))) = vcons (ns z) (vcons (ns (ns z)) (vcons (ns z) vnil)).   %% comment
seq : cotype.
scons : nat -> seq -> seq. evens : seq = zeros.
zeros : seq = scons z (scons z evens).
evens2 : seq = scons (ns (ns z)) (scons (ns (ns z)) evens2).
