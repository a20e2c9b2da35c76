nat : type.
z : nat.
succ : nat -> nat.
one : nat = succ (succ (succ z)).
two : nat = succ (succ z).
pl : nat -> nat -> nat -> type.
pl_z : {n : nat} pl z n n.
pl/s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (succ m) n (succ p).
pf : pl two (succ (succ (succ z))) (succ (succ (succ (succ (succ z))))) = pl/s _ _ _ (pl/s _ _ _ (pl_z _)).
double : nat -> nat -> type. di : pl N' N' M -> double N' M.
d2 : double z z = di (pl_z _).
