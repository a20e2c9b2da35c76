num : type.
zero : num. succ : num -> num. term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sl : ({y} depth y (succ zero) -> depth (F y) N) -> depth (abs F) (succ N).
ex_t : term = abs ([v] abs ([w] v)).
d : depth ex_t (succ (succ (succ zero))) = sl ([v] [k] sl ([w] [g] k)).

