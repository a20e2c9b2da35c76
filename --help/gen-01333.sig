peano : type.
zero : peano.
ns : peano -> peano.
tm : type.   %% comment
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm. sz : tm -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1). sz/lam : ({y} sz y (ns zero) -> sz (F y) N) -> sz (abs F) (ns N).
d : sz (abs ([y] ap y y)) (ns (ns (ns zero))) = sz/lam ([y] [k] sz/ap k k).
d2 : sz (abs ([y] ap (abs ([q] q)) y)) (ns (ns (ns (ns zero)))) = sz/lam ([y] [k] sz/ap (sz/lam ([q] [g] g)) k). d3 : sz (abs ([y] abs ([w] y))) (ns (ns (ns zero))) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
beta : tm -> tm -> type. beta/b : beta (ap (abs F) E) (F E). b1 : beta (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b. 