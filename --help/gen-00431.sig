nat : type.
zero : nat.
succ : nat -> nat.
k : nat = succ (succ (succ (succ zero))). m : nat = succ (succ (succ (succ zero))).
plus2 : nat -> nat = [v] succ (succ (succ v)).
pl : nat -> nat -> nat -> type.
pz : pl zero N1 N1. pl_s : pl M N P -> pl (succ M) N (succ P).
d : pl (succ (succ zero)) (succ (succ (succ zero))) (plus2 (succ (succ zero))) = pl_s (pl_s pz).
dbl : nat -> nat -> type.
dbl/i : pl N2 N2 M -> dbl N2 M.
d2 : dbl (succ zero) (succ (succ zero)) = dbl/i (pl_s pz).

term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
sl : ({x} size x (succ zero) -> size (F x) N) -> size (lam F) (succ N).
sz1 : size (lam ([y] lam ([w] y))) (succ (succ (succ zero))) = sl ([y] [h] sl ([w] [g] h)).
d3 : size (lam ([v] v)) (succ (succ zero)) = sl ([v] [h] h).

