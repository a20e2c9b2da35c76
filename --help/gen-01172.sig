peano : type.
o : peano.
s : peano -> peano.
k : peano = s o.
add : peano -> peano = [x] s (s x).
str : cotype.
cons : peano -> str -> str.
b : str = a.
a : str = zeros.
zeros : str = cons o (cons (s o) b).
a2 : str = cons (s (s o)) a2.
from : peano -> str = [n] cons n (from (s n)). pre : str -> str = [w] cons o w.
h : str = pre h.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> peano -> type. sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1). sz/l : ({y : exp} size y (s o) -> size (F y) N) -> size (abs F) (s N).
sz1 : size (abs ([y] y)) (add o) = sz/l ([y] [y1] y1).
