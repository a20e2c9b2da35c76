peano : type.
z : peano.
suc : peano -> peano.
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
size : term -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sl : ({y} size y (suc z) -> size (F y) N) -> size (fn F) (suc N).
sz1 : size (fn ([y] y)) (suc (suc z)) = sl ([y] [k] k).
