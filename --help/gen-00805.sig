nat : type.
o : nat.
suc : nat -> nat.
two : nat = suc o.
m : nat = suc two.
k : nat = suc m.
f : nat -> nat = [b] suc (suc b).
dbl : nat -> nat = [a] suc (suc a).
tm : type. fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nat -> type. sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/l : ({x} sz x (suc o) -> sz (F x) N) -> sz (fn F) (suc N).
ex : sz (fn ([v] v)) (suc two) = sz/l ([v] [h] h).
