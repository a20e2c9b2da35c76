nat : type.
zero : nat.
succ : nat -> nat.
k : nat = succ (succ zero).
add : nat -> nat = [y] succ (succ y).
f : nat -> nat = [y] succ (succ (succ y)).
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> nat -> type.   %% comment
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/l : ({y} sz y (succ zero) -> sz (F y) N) -> sz (lam F) (succ N).
d : sz (lam ([y] ap (lam ([q] q)) y)) (f (succ zero)) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).

sz1 : sz (lam ([v] lam ([w] v))) (succ k) = sz/l ([v] [h] sz/l ([w] [g] h)).
ex_t : tm = lam ([v] ap (lam ([q] q)) v).
sz1'2 : sz ex_t (succ (succ k)) = sz/l ([v] [h] sa (sz/l ([q] [g] g)) h).
red : tm -> tm -> type.
beta/b : red (ap (lam F) E) (F E).
b1 : red (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
