nat : type.
nz : nat.
succ : nat -> nat.

c : nat = succ nz.
dbl : nat -> nat = [w] succ (succ (succ w)). sum : nat -> nat -> nat -> type. sum/z : {n : nat} sum nz n n.

sum/s : {m : nat} {n : nat} {p : nat} sum m n p -> sum (succ m) n (succ p).
d : sum (succ (succ (succ nz))) (succ (succ c)) (succ (succ (succ (succ (succ c))))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum/z _))). pf : sum c (succ (succ (succ nz))) (succ (succ (succ c))) = sum/s nz (succ (succ (succ nz))) (succ (succ (succ nz))) (sum/z _) nz.
twice : nat -> nat -> type.
twice/i : sum N N M -> twice N M.
dd : twice (succ (succ nz)) (dbl c) = twice/i (sum/s _ _ _ (sum/s _ _ _ (sum/z _))).
