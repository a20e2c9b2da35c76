peano : type.
z : peano.
s : peano -> peano.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sl : ({x} size x (s z) -> size (F x) N) -> size (lam F) (s N).   %% comment
d : size (lam ([v] apply (lam ([q] q)) v)) (s (s (s (s z)))) = sl ([v] [h] sa (sl ([q] [g] g)) h). ex : size (lam ([y] lam ([w] y))) (s (s (s z))) = sl ([y] [h] sl ([w] [g] h)).
sz1 : size (lam ([y] apply (lam ([q] q)) y)) (s (s (s (s z)))) = sl ([y] [h] sa (sl ([q] [g] g)) h).
