%% random signature, 11 declarations
num : type.
zero : num.
ns : num -> num.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).

sl : ({y} size y (ns zero) -> size (F y) N) -> size (lam F) (ns N).
ex : size (lam ([v] at v v)) (ns (ns (ns zero))) = sl ([v] [k] size/ap k k).
sz1 : size (lam ([y] at (lam ([q] q)) y)) (ns (ns (ns (ns zero)))) = sl ([y] [k] size/ap (sl ([q] [g] g)) k).
