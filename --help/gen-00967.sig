peano : type.
nz : peano.
ns : peano -> peano.
exp : type.
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.

sz : exp -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).

sl : ({y} sz y (ns nz) -> sz (F y) N) -> sz (lam F) (ns N).
d : sz (lam ([v] lam ([w] v))) (ns (ns (ns nz))) = sl ([v] [h] sl ([w] [g] h)).
ex : sz (lam ([y] ap y y)) (ns (ns (ns nz))) = sl ([y] [h] sz/a h h).
f : peano = ns nz.
g : peano = ns f.
f2 : peano = nz.
f3 : peano -> peano -> peano = [a] [w] w.
