nn : type. z : nn.
succ : nn -> nn. one : nn = succ (succ (succ (succ z))).
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sl : ({y : term} sz y (succ z) -> sz (F y) N) -> sz (abs F) (succ N). term1 : term = abs ([v] v).
d : sz term1 (succ (succ z)) = sl ([v] [k] k).
ex_t : term = abs ([y] abs ([w] y)).
d2 : sz ex_t (succ (succ (succ z))) = sl ([y] [k] sl ([w] [g] k)).
