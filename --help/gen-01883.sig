nat : type.
z : nat.
suc : nat -> nat. k : nat = suc (suc z). one : nat = suc k. c : nat = suc (suc (suc (suc z))).
dbl : nat -> nat = [v] suc (suc (suc v)).
dbl2 : nat -> nat = [y] suc (suc (dbl y)). exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
sl : ({x} size x (suc z) -> size (F x) N) -> size (fn F) (suc N). sz1 : size (fn ([y] at y y)) (suc (suc (suc (suc z)))) = sl ([y] [h] sz/a h h).
sz1'2 : size (fn ([y] fn ([w] y))) (dbl z) = sl ([y] [h] sl ([w] [g] h)).
