%% random signature, 17 declarations
nn : type.
o : nn.
succ : nn -> nn.
dbl : nn -> nn = [b] succ (succ (succ b)).
vec : nn -> type.
vnil : vec o. vc : nn -> vec N1 -> vec (succ N1).
w : vec (succ o) = vc o vnil.
eqv : {m : nn} vec m -> vec m -> type.   %% comment
eqv/r : eqv _ V V.
e : eqv _ (vc (succ o) (vc o vnil)) (vc (succ o) (vc o vnil)) = eqv/r.
tree : type.
node : nn -> tree.
mk : tree.
tt : nn -> tree. g : tree -> nn = [y] succ o.
h : nn -> nn -> nn = [x] [b] x.
