nat : type.
z : nat.
suc : nat -> nat.
m : nat = suc (suc z). three : nat = suc (suc m).
f : nat -> nat = [y] suc (suc (suc y)).
plus : nat -> nat -> nat -> type.

plus_z : {y} plus z y y.
plus/s : {m : nat} {n : nat} {p : nat} plus m n p -> plus (suc m) n (suc p).
der : plus (suc z) (suc m) (suc (suc m)) = plus/s z (suc (suc (suc z))) (suc (suc (suc z))) (plus_z _).
one+one : plus z m m = plus_z _.   %% comment
same : nat -> nat -> type.
rf : {n : nat} same n n.
e : same (suc z) (suc z) = rf (suc z).
eq1 : same z z = rf z.   %% comment
q : same three (suc (suc (suc (suc z)))) = rf _.   %% comment
f2 : nat = z.   %% comment
def : nat -> nat -> nat = [a] [a] f2.
h : nat -> nat -> nat = [w] [a] w.
def2 : nat = h f2 z.   %% comment
