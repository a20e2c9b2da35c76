nn : type.
o : nn.
suc : nn -> nn.
vec : nn -> type. nil : vec o.
vc : nn -> vec N1 -> vec (suc N1).
pair : vec o = nil.
app : {m : nn} {n : nn} {p : nn} vec m -> vec n -> vec p -> type.
an : app _ _ _ nil V V. ac : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
cat1 : app _ _ _ nil nil nil = an.
same : nn -> nn -> type. rf : same N N.
e : same (suc (suc (suc (suc o)))) (suc (suc (suc (suc (suc (suc o)))))) = rf. 