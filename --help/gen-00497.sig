nat : type.
nz : nat.
suc : nat -> nat.
two : nat = nz.
inc : nat -> nat = [w] suc w.
f : nat -> nat = [x] suc (suc x).
v : nat -> type.
nil : v nz.
cons : nat -> v N -> v (suc N).
pair : v (suc two) = cons nz nil.
xs : v (suc (suc two)) = cons (suc two) (cons (suc (suc nz)) nil).
