num : type.
zero : num.
succ : num -> num.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sl : ({x} sz x (succ zero) -> sz (F x) N) -> sz (lam F) (succ N).
ex_t : tm = lam ([y] y).
d : sz ex_t (succ (succ (succ zero))) = sl ([y] [h] h).

d2 : sz (lam ([v] apply v v)) (succ (succ zero)) = sl ([v] [h] sz/ap h h). 