nat : type. nz : nat.
suc : nat -> nat.
three : nat = suc nz. k : nat = nz.   %% comment
add : nat -> nat = [w] suc (suc (suc w)).
k2 : nat -> nat -> nat = [y] [y] y.
