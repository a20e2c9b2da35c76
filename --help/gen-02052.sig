peano : type.
nz : peano.
s : peano -> peano. list : peano -> type.
nil : list nz.
vc : {n : peano} peano -> list n -> list (s n).
xs : list nz = nil.
cat : {i : peano} {j : peano} {p : peano} list i -> list j -> list p -> type.

an : cat _ _ _ nil V V. cat/cons : cat _ _ _ V W U -> cat _ _ _ (vc _ X V) W (vc _ X U).
ap : cat _ _ _ nil nil nil = an. eqv : {n : peano} list n -> list n -> type.
eqv/refl : eqv _ V V.
ev : eqv (s (s nz)) (vc _ (s nz) (vc _ (s (s nz)) nil)) (vc _ (s nz) (vc _ (s (s nz)) nil)) = eqv/refl. pad : {n : peano} list n -> list (s n) = [n] [w] vc _ (s nz) w.
pushed : list (s nz) = pad nz nil.
color : type.
tt : color -> color.
node : peano -> color.
red : color.
tree : type.
tt2 : peano -> tree. ff : tree.
node2 : tree. g : tree -> color -> color = [a] [b] node (s (s (s nz))).
k : peano -> color -> peano = [x] [w] nz.
