nat : type. zero : nat.   %% comment
suc : nat -> nat.
k : nat = suc zero zero.
k2 : nat = suc (suc k) zero.
k3 : nat -> nat -> nat = [w] [y] suc k zero.   %% comment
f : nat -> nat = [x] k3 k x.   %% comment
