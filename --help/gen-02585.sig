num : type.
zero : num.
ns : num -> num.
one : num = ns (ns zero).
k : num = zero. c : num = ns zero.
inc : num -> num = [y] ns (ns (ns y)).
exp : type.
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sl : ({y : exp} size y (ns zero) -> size (F y) N) -> size (lam F) (ns N).
d : size (lam ([v] lam ([w] v))) (ns (ns (ns zero))) = sl ([v] [h] sl ([w] [g] h)).
