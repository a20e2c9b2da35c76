nn : type.
nz : nn.   %% comment
ns : nn -> nn.
three : nn = nz.

one : nn = ns three.
plus2 : nn -> nn = [v] ns (ns v).
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sl : ({x} sz x (ns nz) -> sz (F x) N) -> sz (lam F) (ns N).

d : sz (lam ([v] v)) (ns one) = sl ([v] [h] h).
ex_t : tm = lam ([y] lam ([w] y)).
sz1 : sz ex_t (ns (ns (ns nz))) = sl ([y] [h] sl ([w] [g] h)).
eq : nn -> nn -> type.
rf : {m : nn} eq m m.
pf : eq (ns (ns three)) (ns (ns three)) = rf _.
e : eq (ns one) (ns (ns nz)) = rf (ns (ns nz)).
p : nn -> type. pp : p (ns (ns (ns three))).
pq : p (ns (ns (ns nz))) = pp. 