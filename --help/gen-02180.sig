nat : type.
z : nat.
ns : nat -> nat.
add : nat -> nat -> nat -> type.
pz : {y : nat} add z y y.
add/s : {m : nat} {n : nat} {p} add m n p -> add (ns m) n (ns p).
one+one : add (ns (ns z)) z (ns z) = add/s _ _ _ (add/s _ _ _ (pz _)).
der : add z (ns z) (ns z) = pz (ns z).
dbl : nat -> nat -> type.
dbl/i : add N N M -> dbl N M.

db : dbl z z = dbl/i (pz _).
k : nat -> nat -> nat = [y] [w] w.   %% comment
