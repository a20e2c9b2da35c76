%% random signature, 15 declarations
nat : type.
o : nat.
succ : nat -> nat.
c : nat = succ (succ (succ o)).
k : nat = o.
two : nat = k.
exp : type. lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sl : ({y : exp} size y (succ o) -> size (F y) N) -> size (lam F) (succ N). idt : exp = lam ([v] v).
ex : size idt (succ (succ o)) = sl ([v] [h] h).
d :: size (lam ([y] y)) (succ (succ o)) = sl ([y] [h] h).

