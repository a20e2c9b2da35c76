nn : type.
nz : nn.
suc : nn -> nn.
vec : nn -> type.
vn : vec nz.   %% comment
vc : {n : nn} nn -> vec n -> vec (suc n).
v : vec (suc (suc (suc nz))) = vc _ (suc nz) (vc _ (suc (suc nz)) (vc _ (suc (suc nz)) vn)).
cat : vec Mx -> vec N -> vec P -> type.
an : cat vn V V.
cat/cons : cat V W U -> cat (vc _ X V) W (vc _ X U).
apd : cat (vc _ (suc nz) (vc _ (suc (suc nz)) vn)) vn (vc _ (suc nz) (vc _ (suc (suc nz)) vn)) = cat/cons (cat/cons an).
