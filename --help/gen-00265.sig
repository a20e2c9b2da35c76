nat : type.
nz : nat.
s : nat -> nat.
pl : nat -> nat -> nat -> type.
pl_z : pl nz N N.
pl/s : pl M N P -> pl (s M) N (s P).
one+one : pl (s nz) (s (s nz)) (s (s (s nz))) = pl/s pl_z.
one+one2 : pl (s (s (s nz))) (s nz) (s (s (s (s nz)))) = pl/s (pl/s (pl/s pl_z)).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
size/lam : ({y} size y (s nz) -> size (F y) N) -> size (abs F) (s N).
d : size (abs ([y] at (abs ([q] q)) y)) (s (s (s (s nz)))) = size/lam ([y] [h] size/ap (size/lam ([q] [g] g)) h).
ex : size (abs ([y] abs ([w] y))) (s (s (s nz))) = size/lam ([y] [h] size/lam ([w] [g] h)).
idt : exp = abs ([y] abs ([w] y)).
d2 : size idt (s (s (s nz))) = size/lam ([y] [h] size/lam ([w] [g] h)).
