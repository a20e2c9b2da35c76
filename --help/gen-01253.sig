peano : type.
z : peano.
ns : peano -> peano.
inc : peano -> peano = [x] ns (ns x).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({y} size y (ns z) -> size (F y) N) -> size (abs F) (ns N).
term1 : exp = abs ([v] v).
d : size term1 (ns z) = sl ([v] [h] h).
ex_t : exp = abs ([v] at v v).
ex : size ex_t (ns (ns (ns z))) = sl ([v] [h] sz/a h h). ex_t2 : exp = abs ([v] at (abs ([q] q)) v).
sz1 : size ex_t2 (ns (ns (ns (ns z)))) = sl ([v] [h] sz/a (sl ([q] [g] g)) h).
