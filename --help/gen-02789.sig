nn : type. nz : nn.
suc : nn -> nn.
v : nn -> type.

vnil : v nz. vc : nn -> v N -> v (suc N).
w :: v nz = vnil.
ys : v (suc nz) = vc nz vnil.
cat : v M -> v N -> v P -> type. cat/n : cat vnil V V.
ac : cat V W U -> cat (vc X V) W (vc X U).
apd : cat vnil vnil vnil = cat/n.
eqv : {m : nn} v m -> v m -> type.
eqv/r : eqv _ V V.
ev : eqv nz vnil vnil = eqv/r. tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sz/lam : ({x : tm} sz x (suc nz) -> sz (F x) N) -> sz (lam F) (suc N).
ex : sz (lam ([y] apply (lam ([q] q)) y)) (suc (suc (suc (suc nz)))) = sz/lam ([y] [k] sz/ap (sz/lam ([q] [g] g)) k).
d : sz (lam ([y] apply (lam ([q] q)) y)) (suc (suc (suc (suc nz)))) = sz/lam ([y] [k] sz/ap (sz/lam ([q] [g] g)) k).
eq : nn -> nn -> type.

refl : {n : nn} eq n n.

pf : eq (suc nz) (suc nz) = refl (suc nz).
eq1 : eq (suc (suc (suc nz))) (suc (suc (suc nz))) = refl _.
q : eq (suc nz) (suc nz) = refl _. 