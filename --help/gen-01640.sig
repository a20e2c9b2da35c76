nat : type.
zero : nat.
succ : nat -> nat.
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp. size : exp -> nat -> type.   %% comment
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sl : ({y} size y (succ zero) -> size (F y) N) -> size (lam F) (succ N).
sz1 : size (lam ([y] lam ([w] y))) (succ (succ (succ zero))) = sl ([y] [h] sl ([w] [g] h)).
term1 : exp = lam ([y] apply (lam ([q] q)) y). sz1'2 : size term1 (succ (succ (succ (succ zero)))) = sl ([y] [h] size/ap (sl ([q] [g] g)) h). ex : size (lam ([v] v)) (succ (succ zero)) = sl ([v] [h] h).
g : nat -> nat -> nat = [y] [y] succ zero zero.
h : nat = zero.
g2 : nat -> nat -> nat = [b] [y] y.
g3 : nat = succ h.
