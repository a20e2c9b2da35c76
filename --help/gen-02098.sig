%% random signature, 11 declarations
nn : type.
nz : nn.
suc : nn -> nn
k : nn = suc (suc (suc (suc nz))).
one : nn = suc (suc (suc (suc nz))).
inc : nn -> nn = [w] suc (suc (suc w)). add : nn -> nn = [x] suc (inc x).
tag : nn -> type.

lbl : {n} tag n.
holds : {y} tag y -> type.
ok1 : holds _ (lbl (suc (suc (suc nz)))).
