peano : type.
zero : peano.
suc : peano -> peano.
plus : peano -> peano -> peano -> type.
pz : plus zero N N.
ps : plus Mx N P -> plus (suc Mx) N (suc P).

one+one : plus zero (suc zero) (suc zero) = pz.
pf : plus (suc zero) (suc (suc zero)) (suc (suc (suc zero))) = ps pz.
d : plus (suc zero) (suc zero) (suc (suc zero)) = ps pz.
term : type.

lam : (term -> term) -> term.
ap : term -> term -> term. sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1). sl : ({x : term} sz x (suc zero) -> sz (F x) N) -> sz (lam F) (suc N).
term1 : term = lam ([v] ap (lam ([q] q)) v).
sz1 : sz term1 (suc (suc (suc (suc zero)))) = sl ([v] [h] sz/a (sl ([q] [g] g)) h).
ex : sz (lam ([y] ap (lam ([q] q)) y)) (suc (suc (suc (suc zero)))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).
red : term -> term -> type.
red/b : red (ap (lam F) E) (F E).
b1 : red (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = red/b.
eq : peano -> peano -> type.
rf : {n : peano} eq n n.
pf2 : eq (suc zero) (suc zero) = rf _.
e : eq (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = rf _.
e2 : eq zero zero = rf _.
impl : peano -> type.
impl2 : impl N = impl2.
