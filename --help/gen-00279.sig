nat : type.
z : nat.
succ : nat -> nat.
f : nat -> nat = [b] succ (succ (succ b)). dbl : nat -> nat = [w] succ w.
sum : nat -> nat -> nat -> type.
sum_z : {n : nat} sum z n n.
sum/s : {m : nat} {n : nat} {p : nat} sum m n p -> sum (succ m) n (succ p).
der : sum (succ z) (dbl z) (succ (succ z)) = sum/s _ _ _ (sum_z (succ z)).
