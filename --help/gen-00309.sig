peano : type.
z : peano.
s : peano -> peano.
exp : type.
lam : (exp -> exp) -> exp. ap : exp -> exp -> exp.
size : exp -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({x} size x (s z) -> size (F x) N) -> size (lam F) (s N).
sz1 : size (lam ([y] y)) (s (s z)) = sl ([y] [h] h).
