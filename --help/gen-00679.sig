nn : type.
nz : nn.
suc : nn -> nn.
c : nn = nz.
one : nn = suc c.
plus2 : nn -> nn = [a] suc (suc a). f : nn -> nn = [x] suc x.
vec : nn -> type.
vn : vec nz.
vcons : nn -> vec N -> vec (suc N).

xs : vec (suc nz) = vcons (suc (suc nz)) vn.
pair : vec (suc (suc (suc (suc nz)))) = vcons (suc (suc nz)) (vcons (suc (suc nz)) (vcons (suc (suc nz)) vn)).

grow : {n : nn} vec n -> vec (suc n) = [n] [w] vcons (suc one) w. pushed : vec (suc c) = grow nz vn.   %% comment
