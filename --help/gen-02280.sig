nn : type.
z : nn.
succ : nn -> nn.
exp : type.
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
sl : ({x : exp} size x (succ z) -> size (F x) N) -> size (lam F) (succ N).
d : size (lam ([y] lam ([w] y))) (succ (succ (succ z))) = sl ([y] [k] sl ([w] [g] k)).
beta : exp -> exp -> type.
beta/b : beta (ap (lam F) E) (F E).
r1 : beta (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
h : nn -> nn = [y] z.
def : nn -> nn -> nn = [x] [w] x.

def2 : nn = h z.

g : nn -> nn -> nn = [a] [y] a.
