nat : type.
z : nat.

suc : nat -> nat.
eq : nat -> nat -> type.

eq/refl : {n : nat} eq n n.
eq1 : eq (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = eq/refl (suc (suc (suc (suc z)))).
