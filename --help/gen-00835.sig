nat : type.
zero : nat.
suc : nat -> nat.

k : nat = suc (suc zero).
one : nat = suc (suc zero).
add : nat -> nat = [w] suc (suc (suc w)). dbl : nat -> nat = [y] suc (suc y).
g : nat -> nat = [w] suc zero.
def : nat -> nat = [x] zero. 