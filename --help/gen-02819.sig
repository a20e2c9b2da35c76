nat : type.
o : nat.
succ : nat -> nat.
sum : nat -> nat -> nat -> type.
sum_z : sum o N N.
sum_s : sum M N Px -> sum (succ M) N (succ Px).
der : sum o o o = sum_z.
sum2 : sum (succ (succ (succ o))) (succ (succ o)) (succ (succ (succ (succ (succ o))))) = sum_s (sum_s (sum_s sum_z)).

sum3 : sum (succ (succ o)) (succ (succ o)) (succ (succ (succ (succ o)))) = sum_s (sum_s sum_z).
exp : type.
lam : (exp -> exp) -> exp.   %% comment
apply : exp -> exp -> exp. size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
size/lam : ({y : exp} size y (succ o) -> size (F y) N) -> size (lam F) (succ N).
ex : size (lam ([v] v)) (succ (succ o)) = size/lam ([v] [k] k).
d : size (lam ([y] apply y y)) (succ (succ (succ o))) = size/lam ([y] [k] sz/a k k).
ex2 : size (lam ([v] apply (lam ([q] q)) v)) (succ (succ (succ (succ o)))) = size/lam ([v] [k] sz/a (size/lam ([q] [g] g)) k).
