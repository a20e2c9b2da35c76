nat : type.   %% comment
z : nat.
suc : nat -> nat.
c : nat = suc (suc (suc (suc z))).
one : nat = z.
k : nat -> nat = [a] z.
g : nat -> nat -> nat = [b] [x] suc (suc (k z)) z.
