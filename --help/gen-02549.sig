peano : type.
o : peano.
s : peano -> peano.
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sz/lam : ({x} sz x (s o) -> sz (F x) N) -> sz (lam F) (s N).
term1 : exp = lam ([v] apply v v).
d : sz term1 (s (s (s o))) = sz/lam ([v] [h] sz/ap h h).
d2 : sz (lam ([v] apply (lam ([q] q)) v)) (s (s (s (s o)))) = sz/lam ([v] [h] sz/ap (sz/lam ([q] [g] g)) h).
idt : exp = lam ([y] lam ([w] y)).

ex : sz idt (s (s (s o))) = sz/lam ([y] [h] sz/lam ([w] [g] h)).
beta : exp -> exp -> type.
rb : beta (apply (lam F) E) (F E).
r1 : beta (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = rb.
eq : peano -> peano -> type.
eq/refl : eq N N.
pf : eq o o = eq/refl.
