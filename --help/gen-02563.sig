num : type.

zero : num.
s : num -> num. exp : type.
lam : (exp -> exp) -> exp.
apply : e$xp -> exp -> exp.
sz : exp -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sl : ({x} sz x (s zero) -> sz (F x) N) -> sz (lam F) (s N).
sz1 : sz (lam ([v] lam ([w] v))) (s (s (s zero))) = sl ([v] [h] sl ([w] [g] h)).

ex : sz (lam ([v] lam ([w] v))) (s (s (s zero))) = sl ([v] [h] sl ([w] [g] h)).
sz1'2 : sz (lam ([y] apply y y)) (s (s (s zero))) = sl ([y] [h] sz/a h h).
