%% random signature, 8 declarations
nat : type.
zero : nat.
succ : nat -> nat.
pl : nat -> nat -> nat -> type.
pl_z : {n : nat} pl zero n n.
pl/s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (succ m) n (succ p).
one+one : pl zero (succ (succ zero)) (succ (succ zero)) = pl_z _.
d : pl (succ (succ (succ zero))) zero (succ (succ (succ zero))) = pl/s _ _ _ (pl/s _ _ _ (pl/s _ _ _ (pl_z zero))). 