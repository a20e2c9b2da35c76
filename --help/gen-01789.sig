nn : type. nz : nn.

suc : nn -> nn. m : nn = suc (suc (suc (suc nz))).
c : nn = suc (suc (suc (suc nz))).
inc : nn -> nn = [y] suc (suc y). f : nn -> nn = [v] suc v.
vec : nn -> type.
nil : vec nz.   %% comment
vcons : nn -> vec N -> vec (suc N).
xs : vec nz = nil.
w : vec (suc nz) = vcons (suc nz) nil.
same : vec N -> vec N -> type.
same/refl : {n : nn} {v} same v v.
ev : same nil nil = same/refl _ _.
push : {n : nn} vec n -> vec (suc n) = [n] [v] vcons (suc (suc nz)) v.
vcons : nn -> vec N -> vec (suc N).
gv : vec (suc nz) = push nz nil.

