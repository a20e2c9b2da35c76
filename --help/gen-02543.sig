num : type.
z : num.

succ : num -> num.
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term. sz : term -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sl : ({y} sz y (succ z) -> sz (F y) N) -> sz (abs F) (succ N).
ex : sz (abs ([y] abs ([w] y))) (succ (succ (succ z))) = sl ([y] [h] sl ([w] [g] h)).
ex_t : term = abs ([v] abs ([w] v)). ex2 : sz ex_t (succ (succ (succ z))) = sl ([v] [h] sl ([w] [g] h)).
mark : num -> type. lbl : {n} mark n.
holds : {m} mark m -> type.
used : holds _ (lbl (succ z)).
hx : mark _.
