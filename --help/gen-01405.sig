peano : type.
nz : peano.
ns : peano -> peano.
one : peano = ns (ns (ns nz)).
one2 : peano = ns nz.
exp : type.
lam : (exp -> exp) -> exp. ap : exp -> exp -> exp.
size : exp -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
size/lam : ({y : exp} size y (ns nz) -> size (F y) N) -> size (lam F) (ns N).   %% comment
d : size (lam ([y] y)) (ns (ns nz)) = size/lam ([y] [k] k).
term1 : exp = lam ([y] ap y y).
sz1 : size term1 (ns (ns (ns nz))) = size/lam ([y] [k] sz/a k k).

bool : type.
leaf : bool.
red : peano -> peano -> bool.
red2 : bool -> peano -> bool.
def : bool -> peano = [x] ns (ns (ns (ns nz))).
h : peano = def leaf.
g : bool -> bool = [x] red (ns (ns (def x))) (ns nz). 