nat : type.
z : nat.
suc : nat -> nat.
m : nat = suc (suc (suc (suc z))).
two : nat = suc (suc z).
two2 : nat = suc z.
f : nat -> nat = [y] suc y.
dbl : nat -> nat = [v] suc (suc (suc (f v))).
add : nat -> nat -> nat -> type.
pz : {n : nat} add z n n.
add/s : {m : nat} {n : nat} {p} add m n p -> add (suc m) n (suc p).
one+one : add (f z) (f z) (suc (suc z)) = add/s z (suc z) (suc z) (pz _).
f2 : nat = z.
g : nat = unknownname. 