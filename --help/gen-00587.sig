nat : type.
o : nat.
suc : nat -> nat.   %% comment
three : nat = suc (suc (suc (suc o))).
m : nat = suc o.
c : nat = o. dbl : nat -> nat = [y] suc (suc (suc y)).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({y} sz y (suc o) -> sz (F y) N) -> sz (abs F) (suc N).
ex_t : exp = abs ([y] y).
sz1 : sz ex_t (suc (suc o)) = sz/l ([y] [k] k).
d : sz (abs ([y] at y y)) (suc (suc (suc o))) = sz/l ([y] [k] sz/ap k k).
ex : sz (abs ([v] abs ([w] v))) (suc (suc (suc c))) = sz/l ([v] [k] sz/l ([w] [g] k)).
