nn : type.
nz : nn.
ns : nn -> nn.

vec : nn -> type.
vn : vec nz.
cons : nn -> vec N2 -> vec (ns N2).
pair : vec (ns (ns (ns nz))) = cons (ns nz) (cons nz (cons (ns nz) vn)).
grow : {n : nn} vec n -> vec (ns n) = [n] [v] cons nz v. pushed : vec (ns nz) = grow nz vn.
mark : nn -> type.
tagged : {x : nn} mark x.
holds : {m} mark m -> type.
used : holds _ (tagged nz).
