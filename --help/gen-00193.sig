nat : type.
nz : nat.
ns : nat -> nat.
m : nat = ns (ns (ns (ns nz))).
plus : nat -> nat -> nat -> type.
plus_z : plus nz N N.
plus/s : plus M N P -> plus (ns M) N (ns P).
pf : plus (ns (ns (ns nz))) (ns (ns (ns nz))) (ns (ns m)) = plus/s (plus/s (plus/s plus_z)).
twice : nat -> nat -> type.
twice/i : plus N N M2 -> twice N M2.
d2 : twice (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = twice/i (plus/s (plus/s (plus/s plus_z))).
id : nat -> nat -> type.
id/refl : {n : nat} id n n.

e : id (ns nz) (ns nz) = id/refl _.
pf2 : id nz nz = id/refl _.
eq1 : id nz nz = id/refl _.
is : nat -> type.
pp : is (ns nz).
pd : is (ns nz) = pp.
