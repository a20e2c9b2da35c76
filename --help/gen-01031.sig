nat : type.
z : nat.
succ : nat -> nat.
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({y} sz y (succ z) -> sz (F y) N) -> sz (abs F) (succ N).
ex : sz (abs ([y] apply (abs ([q] q)) y)) (succ (succ (succ z))) = sz/lam ([y] [k] sz/a (sz/lam ([q] [g] g)) k).

term1 : tm = abs ([unknownname] v).
d : sz term1 (succ (succ z)) = sz/lam ([v] [k] k).
term1'2 : tm = abs ([y] apply y y).
ex2 : sz term1'2 (succ (succ (succ z))) = sz/lam ([y] [k] sz/a k k).
