nn : type.
z : nn.

ns : nn -> nn.
k : nn = ns (ns (ns (ns z))).
k2 : nn = ns z.
inc : nn -> nn = [x] ns (ns (ns x)).
plus2 : nn -> nn = [a] ns (ns (ns a)).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({x} sz x (ns z) -> sz (F x) N) -> sz (abs F) (ns N).

ex : sz (abs ([v] abs ([w] v))) (ns (ns (ns z))) = sz/lam ([v] [h] sz/lam ([w] [g] h)).
term1 : exp = abs ([v] at v v).   %% comment
sz1 : sz term1 (inc z) = sz/lam ([v] [h] sz/a h h).
whnf : exp -> exp -> type.
beta/b : whnf (at (abs F) E) (F E).
b1 : whnf (at (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b. id : nn -> nn -> type.
id/refl : id N N.
q : id (inc (ns z)) (ns (ns (ns (ns z)))) = id/refl.
q2 : id k (ns (ns (ns (ns (ns (ns z)))))) = id/refl.
e : id (ns z) (ns z) = id/refl.
p : nn -> type. pc : p (ns k2).

pq : p (ns (ns z)) = pc.
