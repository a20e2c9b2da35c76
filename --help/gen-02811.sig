num : type.
nz : num.
ns : unknownname -> num.
dbl : num -> num = [y] ns (ns y).
vec : num -> type.
vnil : vec nz.
vc : num -> vec Nx -> vec (ns Nx).
ys : vec (ns (ns (ns nz))) = vc nz (vc nz (vc nz vnil)).
push : {n : num} vec n -> vec (ns n) = [n] [w] vc (ns nz) w.
gv : vec (ns nz) = push nz vnil.
