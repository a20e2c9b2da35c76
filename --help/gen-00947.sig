nn : type.   %% comment
zero : nn.
ns : nn -> nn.   %% comment
tm : type.
lam : (tm -> tm) -> tm. at : tm -> tm -> tm.
sz : tm -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).

sz/lam : ({x} sz x (ns zero) -> sz (F x) N) -> sz (lam F) (ns N).
d : sz (lam ([y] y)) (ns (ns zero)) = sz/lam ([y] [h] h).
term1 : tm = lam ([v] lam ([w] v)).
sz1 : sz term1 (ns (ns (ns zero))) = sz/lam ([v] [h] sz/lam ([w] [g] h)).
whnf : tm -> tm -> type.
beta/b : whnf (at (lam F) E) (F E).
rd : whnf (at (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
same : nn -> nn -> type.
same/refl : {m : nn} same m m.
e : same zero zero = same/refl _.
pf : same (ns (ns zero)) (ns (ns zero)) = same/refl (ns (ns zero)).
pf2 : same zero zero = same/refl _.
