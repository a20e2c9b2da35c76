peano : type.
nz : peano.
suc : peano -> peano.
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).

depth/lam : ({x} depth x (suc nz) -> depth (F x) N) -> depth (lam F) (suc N).

ex : depth (lam ([v] lam ([w] v))) (suc (suc (suc nz))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
ex_t : term = lam ([v] ap (lam ([q] q)) v). sz1 : depth ex_t (suc (suc (suc (suc (suc nz))))) = depth/lam ([v] [h] sz/a (depth/lam ([q] [g] g)) h).
same : peano -> peano -> type.
same/refl : {m : peano} same m m.
q : same (suc nz) (suc nz) = same/refl (suc nz). e : same (suc (suc (suc nz))) (suc (suc (suc nz))) = same/refl (suc (suc (suc nz))). e2 : same (suc nz) (suc nz) = same/refl _.
