nat : type.

zero : nat.

s : nat -> nat.
same : nat -> nat -> type.
same/refl : {n : nat} same n n.
pf : same (s zero) (s zero) = same/refl (s zero).
pf2 : same (s (s (s zero))) (s (s (s zero))) = same/refl _.
