nat : type.
z : nat.
suc : nat -> nat.
add : nat -> nat = [y] suc (suc y).
plus2 : nat -> nat = [y] suc (suc (suc (add y))).
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
depth/lam : ({y : tm} depth y (suc z) -> depth (F y) N) -> depth (lam F) (suc N).

ex_t : tm = lam ([y] apply (lam ([q] q)) y).
sz1 : depth ex_t (add (suc (suc z))) = depth/lam ([y] [k] depth/ap (depth/lam ([q] [g] g)) k).
tree : type.
tt : tree.
def : nat = suc (suc (suc z)).
