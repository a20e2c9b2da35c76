nat : type.

zero : nat. s : nat -> nat.
m : nat = zero.
two : nat = s (s zero).
c : nat = s zero. inc : nat -> nat = [w] s (s (s w)).
same : nat -> nat -> type.

refl : {n : nat} same n n.
pf : same zero m = refl _.

p : nat -> type.
pc : p m.
pd : p m = pc.
