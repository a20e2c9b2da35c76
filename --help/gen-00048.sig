nat : type.

zero : nat.
succ : nat -> nat.
{ two : nat = succ (succ (succ zero)).
k : nat = succ (succ (succ (succ zero))).
dbl : nat -> nat = [a] succ a. dbl2 : nat -> nat = [x] succ x.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
size : term -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
size/lam : ({y} size y (succ zero) -> size (F y) N) -> size (fn F) (succ N).
d : size (fn ([y] at (fn ([q] q)) y)) k = size/lam ([y] [h] sa (size/lam ([q] [g] g)) h). d2 : size (fn ([y] y)) (dbl2 (succ zero)) = size/lam ([y] [h] h).
d3 : size (fn ([y] fn ([w] y))) two = size/lam ([y] [h] size/lam ([w] [g] h)). beta : term -> term -> type.
beta/b : beta (at (fn F) E) (F E).
r1 : beta (at (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.
