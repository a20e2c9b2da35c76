peano : type.
zero : peano.
suc : peano -> peano.
m : peano = zero.
two : peano = suc (suc (suc m)).
two2 : peano = suc (suc zero).
plus2 : peano -> peano = [v] suc v.
inc : peano -> peano = [x] suc (suc x).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
sl : ({y : exp} size y (suc zero) -> size (F y) N) -> size (abs F) (suc N).   %% comment
ex : size (abs ([v] at v v)) (suc two2) = sl ([v] [h] size/ap h h).
ex2 : size (abs ([y] abs ([w] y))) (suc (suc (suc zero))) = sl ([y] [h] sl ([w] [g] h)).
