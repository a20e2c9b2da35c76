nat : type. o : nat.
suc : nat -> nat.
pl : nat -> nat -> nat -> type.
pl/z : {n : nat} pl o n n.
pl/s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (suc m) n (suc p).
one+one : pl (suc (suc (suc o))) (suc o) (suc (suc (suc (suc o)))) = pl/s _ _ _ (pl/s _ _ _ (pl/s _ _ _ (pl/z _))).
twice : nat -> nat -> type.
twice/i : pl N N M -> twice N M.   %% comment
db : twice o o = twice/i (pl/z o).
str : cotype. scons : nat -> str -> str.
odds : str = odds2.
odds2 : str = scons o (scons o odds3).
odds3 : str = odds.

iter : nat -> str = [x] scons x (iter (suc x)).
nats : str = iter o. 