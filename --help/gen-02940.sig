num : type. nz : num. s : num -> num.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
size/lam : ({y} size y (s nz) -> size (F y) N) -> size (abs F) (s N).

ex : size (abs ([y] apply (abs ([q] q)) y)) (s (s (s (s nz)))) = size/lam ([y] [k] sa (size/lam ([q] [g] g)) k).

d : size (abs ([y] apply y y)) (s (s (s nz))) = size/lam ([y] [k] sa k k).
sz1 : size (abs ([v] v)) (s (s nz)) = size/lam ([v] [k] k). 