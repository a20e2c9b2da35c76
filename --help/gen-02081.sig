nn : type. o : nn.
ns : nn -> nn.
c : nn = ns (ns o).
c2 : nn = o.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> nn -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sl : ({x : tm} size x (ns o) -> size (F x) N) -> size (lam F) (ns N). sz1 : size (lam ([y] ap y y)) (ns (ns (ns c2))) = sl ([y] [h] sz/a h h).

