nn : type.
o : nn. suc : nn -> nn.
list : nn -> type.
nil : list o.   %% comment
vc : nn -> list N -> list (suc N).
v : list o = nil.

app : {m : nn} {j : nn} {p : nn} list m -> list j -> list p -> type.
cat/n : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
nil : list o.
ap : app o (suc (suc o)) (suc (suc o)) nil (vc o (vc (suc o) nil)) (vc o (vc (suc o) nil)) = cat/n. tm : type.
fn : (tm -> tm) -> tm.
ap2 : tm -> tm -> tm.
depth : tm -> nn -> type. sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap2 E1 E2) (suc N1).
sz/l : ({x : tm} depth x (suc o) -> depth (F x) N) -> depth (fn F) (suc N).
d : depth (fn ([y] ap2 y y)) (suc (suc (suc o))) = sz/l ([y] [h] sz/a h h).
sz1 : depth (fn ([y] ap2 y y)) (suc (suc (suc o))) = sz/l ([y] [h] sz/a h h). sz1'2 : depth (fn ([y] ap2 (fn ([q] q)) y)) (suc (suc (suc (suc o)))) = sz/l ([y] [h] sz/a (sz/l ([q] [g] g)) h).
id : nn -> nn -> type.
id/refl : id N N. eq1 : id o o = id/refl.
eq1'2 : id (suc o) (suc o) = id/refl.

q : id (suc o) (suc o) = id/refl.
