%% random signature, 16 declarations
nn : type.
nz : nn.
suc : nn -> nn.
three : nn = suc nz. two : nn = nz.
inc : nn -> nn = [x] suc x.
pl : nn -> nn -> nn -> type.
pl/z : {y : nn} pl nz y y.
pl_s : {m : nn} {n : nn} {p : nn} pl m n p -> pl (suc m) n (suc p).
sum : pl nz (suc (suc (suc nz))) (suc (suc (suc two))) = pl/z _.
sum2 : pl (suc nz) (suc (suc (suc nz))) (inc (suc (suc (suc nz)))) = pl_s _ _ _ (pl/z _) nz.
tag : nn -> type.
mk : {n} tag n.
holds : {y} tag y -> type.
used : holds _ (mk two).
hx : tag _. 