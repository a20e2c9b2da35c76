nn : type.
nz : nn.
suc : nn -> nn.
three : nn = suc (suc (suc (suc nz))).

m : nn = suc nz.
inc : nn -> nn = [w] suc (suc (suc w)).
add : nn -> nn -> nn -> type.
add_z : add nz N N.
add/s : add M N P -> add (suc M) N (suc P).
der : add (suc nz) nz m = add/s add_z.
one+one : add m (suc nz) (suc m) = add/s add_z.
pf : add (suc (suc nz)) (suc nz) (inc nz) = add/s (add/s add_z).
v : nn -> type. nil : v nz.
vc : nn -> v N2 -> v (suc N2).   %% comment
ys : v nz = nil.

w : v (suc (suc m)) = vc m (vc (suc nz) (vc (suc m) nil)).
cat : {i : nn} {j : nn} {k : nn} v i -> v j -> v k -> type.
cat/n : cat _ _ _ nil V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
ap : cat m nz m (vc (suc nz) nil) nil (vc (suc nz) nil) = ac cat/n.
same : nn -> nn -> type. rf : {n : nn} same n n.
pf2 : same (inc nz) (suc (suc m)) = rf _. pred : nn -> type.

pp : pred (suc (suc nz)).
isd : pred (suc (suc nz)) = pp.
