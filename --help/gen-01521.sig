num : type.
nz : num.
ns : num -> num.

k : num = ns (ns (ns (ns nz))).
add : num -> num -> num -> type.
add/z : add nz N N.
add/s : add M N P -> add (ns M) N (ns P).
one+one : add (ns (ns (ns nz))) (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = add/s (add/s (add/s add/z)).
exp : type.
lam : (exp -> exp) -> exp. apply : exp -> exp -> exp.
sz : exp -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).   %% comment
sz/lam : ({x : exp} sz x (ns nz) -> sz (F x) N) -> sz (lam F) (ns N). sz1 : sz (lam ([y] y)) (ns (ns nz)) = sz/lam ([y] [h] h).
d : sz (lam ([y] apply y y)) (ns (ns (ns nz))) = sz/lam ([y] [h] sz/ap h h).

red : exp -> exp -> type.
rb : red (apply (lam F) E) (F E).   %% comment
rd : red (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = rb.
