%% random signature, 10 declarations
peano : type. o : peano.
suc : peano -> peano.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
sl : ({y} size y (suc o) -> size (F y) N) -> size (lam F) (suc N). d : size (lam ([y] lam ([w] y))) (suc (suc (suc o))) = sl ([y] [h] sl ([w] [g] h)).
