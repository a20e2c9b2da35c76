peano : type.
o : peano.
ns : peano -> peano.
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> peano -> type.   %% comment
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
size/lam : ({x} size x (ns o) -> size (F x) N) -> size (abs F) (ns N).
d : size (abs ([v : peano] abs ([w] v))) (ns (ns (ns o))) = size/lam ([v] [k] size/lam ([w] [g] k)).   %% comment
sz1 : size (abs ([v] abs ([w] v))) (ns (ns (ns o))) = size/lam ([v] [k] size/lam ([w] [g] k)).
g : peano -> peano = [y] y.
g2 : peano = ns o.
f : peano -> peano = [x] o. 