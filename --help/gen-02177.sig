%% random signature, 22 declarations
peano : type.
nz : peano.
succ : peano -> peano.
m : peano = succ (succ nz).
m2 : peano = succ nz.
one : peano = succ (succ (succ nz)).
plus2 : peano -> peano = [w] succ (succ w).
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.

sz : term -> peano -> type.

sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sl : ({y} sz y (succ nz) -> sz (F y) N) -> sz (abs F) (succ N).
term1 : term = abs ([v] v).
d : sz term1 (plus2 nz) = sl ([v] [h] h).
term1'2 : term = abs ([y] y).
d2 : sz term1'2 (succ (succ nz)) = sl ([y] [h] h).
sz1 : sz (abs ([v] v)) (plus2 nz) = sl ([v] [h] h). id : peano -> peano -> type.   %% comment
refl : {n : peano} id n n.
eq1 : id (plus2 m2) one = refl _.

eq1'2 : id m (succ (succ nz)) = refl _. 