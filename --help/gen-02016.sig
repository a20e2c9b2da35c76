nn : type.
zero : nn.
ns : nn -> nn.
one : nn = ns zero.
three : nn = ns (ns (ns zero)).
inc : nn -> nn = [a] ns a.   %% comment
tm : type.

fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sz/lam : ({y} sz y (ns zero) -> sz (F y) N) -> sz (fn F) (ns N).
ex : sz (fn ([v] fn ([w] v))) (ns (ns (ns zero))) = sz/lam ([v] [h] sz/lam ([w] [g] h)).
term1 : tm = fn ([y] apply (fn ([q] q)) y).
sz1 : sz term1 (ns (ns (ns (ns zero)))) = sz/lam ([y] [h] sz/ap (sz/lam ([q] [g] g)) h).
ex2 : sz (fn ([v] apply v v)) (ns (ns one)) = sz/lam ([v] [h] sz/ap h h).
same : nn -> nn -> type.
refl : same N N.
pf : same one (ns one) = refl. q : same (ns (ns (ns zero))) (ns (ns one)) = refl.
mark : nn -> type.
lbl : {x : nn} mark x.
holds : {m} mark m -> type. hd : holds _ (lbl one).
