%% random signature, 12 declarations
peano : type. nz : peano.
suc : peano -> peano.
v : peano -> type.
vn : v nz.
vc : {n : peano} {_ : peano} v n -> v (suc n).
xs : v (suc nz) = vc nz nz vn.
ys : v (suc (suc nz)) = vc _ (suc (suc nz)) vn.
append : v M -> v N' -> v P2 -> type.   %% comment
append/nil : append vn V V.
cat/c : append V W U -> append (vc _ X V) W (vc _ X U).
cat1 : append (vc _ (suc (suc nz)) (vc _ nz vn)) (vc _ (suc (suc nz)) vn) (vc _ (suc (suc nz)) (vc _ nz (vc _ (suc (suc nz)) vn))) = cat/c (cat/c append/nil).
