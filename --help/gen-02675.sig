%% random signature, 17 declarations
nn : type.
z : nn. s : nn -> nn.
dbl : nn -> nn = [y] s (s y).
dbl2 : nn -> nn = [v] s (s v).
lab : nn -> type.
lbl : {n : nn} lab n.
holds : {y} lab y -> type.
used : holds _ (lbl (dbl (s z))).
tree : type.
leaf : tree -> nn -> tree.
tree2 : type.
node : tree2 -> tree2.
tt : nn -> tree -> tree2.
mk : nn -> tree -> tree2.
h : tree -> tree2 = [x] mk (s (s (s z))) x.   %% comment
g : nn -> tree -> nn = [y] [w] y.
