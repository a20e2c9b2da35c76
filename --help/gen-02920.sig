num : type.
z : num.
succ : num -> num.
term : type.

abs : (term -> term) -> term.
ap : term -> term -> term.
size : term -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
size/lam : ({y} size y (succ z) -> size (F y) N) -> size (abs F) (succ N). ex_t : term = abs ([y] ap (abs ([q] q)) y).
ex : size ex_t (succ (succ (succ (succ z)))) = size/lam ([y] [k] size/ap (size/lam ([q] [g] g)) k). id : num -> num -> type.
refl : {n : num} id n n.
eq1 : id (succ (succ (succ (succ z)))) (succ (succ (succ (succ z)))) = refl _.
q : id (succ (succ z)) (succ (succ z)) = refl _.
