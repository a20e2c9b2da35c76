nat : type.
nz : nat.
s : nat -> nat.
tm : type. fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
size/lam : ({y} size y (s nz) -> size (F y) N) -> size (fn F) (s N).
ex : size (fn ([v] fn ([w] v))) (s (s (s nz))) = size/lam ([v] [h] size/lam ([w] [g] h)).
tree : type.
red : nat -> tree.   %% comment
g : nat -> tree = [y] red y.

