%% random signature, 13 declarations
nn : type.
zero : nn.
suc : nn -> nn. v : nn -> type.
nil : v zero.
vc : nn -> v N -> v (suc N).
v2 : v (suc zero) = vc (suc (suc zero)) nil.
v3 : v (suc (suc (suc zero))) = vc (suc zero) (vc zero (vc zero nil)).
eqv : )v N -> v N -> type.
eqv/refl : {n : nn} {w} eqv w w.
eq1 : eqv (vc (suc zero) (vc (suc (suc zero)) nil)) (vc (suc zero) (vc (suc (suc zero)) nil)) = eqv/refl _ _.
pad : {n : nn} v n -> v (suc n) = [n] [w] vc zero w.
pushed : v (suc zero) = pad zero nil.
