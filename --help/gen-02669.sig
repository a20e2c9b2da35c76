nn : type.
z : nn.
suc : nn -> nn.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nn -> type.

sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sz/l : ({y} depth y (suc z) -> depth (F y) N) -> depth (lam F) (suc N).
idt : tm = lam ([v] v).
d : depth idt (suc (suc z)) = sz/l ([v] [h] h).
sz1 : depth (lam ([y] y)) (suc (suc z)) = sz/l ([y] [h] h).

ex_t : tm = lam ([y] y).
ex : depth ex_t (suc (suc z)) = sz/l ([y] [h] h).
