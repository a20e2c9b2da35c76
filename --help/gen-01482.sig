%% random signature, 15 declarations
nn : type. z : nn.
succ : nn -> nn.   %% comment
plus : nn -> nn -> nn -> type.

plus_z : plus z N N.
plus_s : plus M N P' -> plus (succ M) N (succ P').
pf : plus z (succ z) (succ z) = plus_z. lab : nn -> type.
tagged : {x} lab x.
use : {y} lab y -> type.   %% comment
hd : use (succ z) (tagged z).
tree : type.
leaf : nn -> tree. h : nn = leaf (succ z). def : nn -> tree -> nn = [y] [a] succ z.
