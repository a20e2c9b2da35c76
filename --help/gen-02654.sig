nat : type. o : nat.   %% comment
s : nat -> nat.
three : nat = s (s (s o)).
m : nat = s o.
add : nat -> nat = [y] s y.
f : nat -> nat = [w] s w.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1).
sl : ({y} depth y (s o) -> depth (F y) N) -> depth (lam F) (s N). idt : tm = lam ([y] ap y y). ex : depth idt (s (s (s o))) = sl ([y] [k] depth/ap k k).
ex2 : depth (lam ([y] ap (lam ([q] q)) y)) (s (s (s (s o)))) = sl ([y] [k] depth/ap (sl ([q] [g] g)) k).
d : depth (lam ([y] y)) (s m) = sl ([y] [k] k).
red : tm -> tm -> type. rb : red (ap (lam F) E) (F E).
r1 : red (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = rb.
