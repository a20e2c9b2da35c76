nat : type.
nz : nat.
s : nat -> nat.
one : nat = s (s (s (s nz))).
three : nat = one.
add : nat -> nat = [v] s (s v).   %% comment
inc : nat -> nat = [y] s (s (s y)).
sum : nat -> nat -> nat -> type.
sum/z : {n : nat} sum nz n n.
sum/s : {m : nat} {n : nat} {p : nat} sum m n p -> sum (s m) n (s p).
d : sum (inc nz) nz (s (s (s nz))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum/z _))).
