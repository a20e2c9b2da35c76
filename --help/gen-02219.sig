nat : type.
o : nat.
succ : nat -> nat.
f : nat -> nat = [v] succ v.
add : nat -> nat = [v] succ (succ (succ v)).
stream : cotype.
cons : nat -> stream -> stream.
evens : stream = cons (succ o) evens.
zeros : stream = cons (f o) zeros. ones : stream = zeros2.
zeros2 : stream = cons o ones.
iter : nat -> stream = [n] cons n (iter (succ n)).
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nat -> type.   %% comment
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({x : tm} sz x (succ o) -> sz (F x) N) -> sz (abs F) (succ N).
sz1 : sz (abs ([v] v)) (f (f o)) = sz/lam ([v] [k] k).
ex : sz (abs ([y] y)) (succ o) = sz/lam ([y] [k] k).
