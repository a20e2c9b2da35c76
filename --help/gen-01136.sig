peano : type.
z : peano. s : peano -> peano.
exp : type. fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/lam : ({y : exp} sz y (s z) -> sz (F y) N) -> sz (fn F) (s N).
ex : sz (fn ([v] ap (fn ([q] q)) v)) (s (s (s (s z)))) = sz/lam ([v] [k] sz/a (sz/lam ([q] [g] g)) k).
d : sz (fn ([v] fn ([w] v))) (s (s (s z))) = sz/lam ([v] [k] sz/lam ([w] [g] k)). same : peano -> peano -> type.
same/refl : {n : peano} same n n.
e : same (s (s z)) (s (s z)) = same/refl _.
eq1 : same (s (s (s z))) (s (s (s z))) = same/refl _.
e2 : same (s (s (s (s z)))) (s (s (s (s z)))) = same/refl _.
