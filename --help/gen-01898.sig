%% random signature, 24 declarations
nn : type.
nz : nn.
suc : nn -> nn.
m : nn = suc nz. k : nn = suc m.
one : nn = suc (suc (suc nz)).
inc : nn -> nn = [a : nn] suc a.

f : nn -> nn = [v] suc (suc v).

list : nn -> type.
nil : list nz.
vc : {n : nn} nn -> list n -> list (suc n).
v : list m = vc _ nz nil.
grow : {n : nn} list n -> list (suc n) = [n] [w] vc _ k w.
pushed : list m = grow nz nil.
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> nn -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sl : ({y} size y (suc nz) -> size (F y) N) -> size (abs F) (suc N).
sz1 : size (abs ([y] y)) k = sl ([y] [h] h).
d : size (abs ([y] apply (abs ([q] q)) y)) (suc one) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).
g : nn = suc (suc (suc nz)).
k2 : nn -> nn -> nn = [y] [x] g.
