nat : type.
o : nat. suc : nat -> nat.
c : nat = o.
f : nat -> nat = [w] suc w.
plus2 : nat -> nat = [b] suc (f b).
pl : nat -> nat -> nat -> type.
pl_z : pl o N N.
pl/s : pl M N P -> pl (suc M) N (suc P).
one+one : pl (plus2 o) c (f (f o)) = pl/s (pl/s pl_z).
d : pl (f c) c (suc o) = pl/s pl_z.
exp : type.
fn : (exp -> exp) -> exp.

ap : exp -> exp -> exp.
sz : exp -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({x} sz x (suc o) -> sz (F x) N) -> sz (fn F) (suc N).
d2 : sz (fn ([y] ap (fn ([q] q)) y)) (suc (suc (suc (suc o)))) = sl ([y] [h] sz/ap (sl ([q] [g] g)) h).
