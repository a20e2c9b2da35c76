nat : type.
nz : nat.

ns : nat -> nat.
c : nat = ns (ns nz).
two : nat = ns (ns nz).
f : nat -> nat = [x] ns (ns x).
eq : nat -> nat -> type.
refl : {m : nat} eq m m.
e : eq nz nz = refl _.
is : nat -> type.
pp : is (ns nz).
isd : is (ns nz) = pp.
