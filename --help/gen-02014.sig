nat : type.
zero : nat.
s : nat -> nat. inc : nat -> nat = [v] s (s v). f : nat -> nat = [w] s (s (inc w)).
eq : nat -> nat -> type.
eq/refl : {n : nat} eq n n.
pf : eq (s zero) (s zero) = eq/refl (s zero).
