nn : type.
nz : nn.
suc : nn -> nn.
two : nn = nz.
three : nn = suc nz.
vec : nn -> type.
nil : vec nz.
vcons : nn -> vec N -> vec (suc N). ys : vec three = vcons (suc three) nil.
cat : {i : nn} {n : nn} {p : nn} vec i -> vec n -> vec p -> type.
cat/nil : cat _ _ _ nil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
cat1 : cat three two (suc nz) (vcons (suc nz) nil) nil (vcons (suc nz) nil) = cat/cons cat/nil.
tree : type.
node : nn -> tree -> tree.
bool : type.
node2 : bool.
