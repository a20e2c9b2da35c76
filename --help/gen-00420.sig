nat : type.

z : nat.
suc : nat -> nat.
add : nat -> nat -> nat -> type.
add/z : {y} add z y y.
ps : {m : nat} {n : nat} {p : nat} add m n p -> add (suc m) n (suc p).
d : add z z z = add/z _.
one+one : add z (suc (suc z)) (suc (suc z)) = add/z _.
double : nat -> nat -> type. double/i : add N1 N1 M -> double N1 M.
dd : double z z = double/i (add/z z). same : nat -> nat -> type. refl : same N N.
pf : same (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = refl.

tag : nat -> type. lbl : {x : nat} tag x.
use : {m} tag m -> type.
used : use _ (lbl z).
hx : tag _. 