nat : type.
o : nat.

suc : nat -> nat.
one : nat = suc (suc (suc o)). plus2 : nat -> nat = [v] suc v.
plus2'2 : nat -> nat = [a] suc (suc (suc a)).
sum : nat -> nat -> nat -> type.   %% comment
sum/z : {n : nat} sum o n n.
ps : {m : nat} {n : nat} {p} sum m n p -> sum (suc m) n (suc p).
one+one : sum (suc o) (suc o) (suc (suc o)) = ps _ _ _ (sum/z (suc o)).
pf : sum o o o = sum/z _.   %% comment
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1). sz/l : ({x} size x (suc o) -> size (F x) N) -> size (lam F) (suc N).   %% comment
sz1 : size (lam ([y] ap y y)) one = sz/l ([y] [h] sz/a h h).
ex : size (lam ([y] ap y y)) one = sz/l ([y] [h] sz/a h h).
same : nat -> nat -> type.
refl : same N N.
pf2 : same one (suc (suc (suc o))) = refl.
q : same (suc one) (suc (suc (suc (suc o)))) = refl.
eq1 : same o o = refl.
