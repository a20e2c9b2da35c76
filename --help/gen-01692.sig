num : type.
zero : num.
suc : num -> num.
f : num -> num = [y] suc (suc (suc y)).
inc : num -> num = [a] suc (suc (suc (f a))). term : type.   %% comment
abs : (term -> term) -> term.

at : term -> term -> term.
size : term -> num -> type.   %% comment
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
sl : ({y : term} size y (suc zero) -> size (F y) N) -> size (abs F) (suc N).
sz1 : size (abs ([v] abs ([w] v))) (f zero) = sl ([v] [k] sl ([w] [g] k)).
