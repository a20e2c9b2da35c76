num : type.
nz : num.
suc : num -> num.
vec : num -> type.
vnil : vec nz.
vc : num -> vec Nx -> vec (suc Nx).
pair : vec (suc (suc (suc nz))) = vc nz (vc nz (vc (suc nz) vnil)).   %% comment
pad : {m : num} vec m -> vec (suc m) = [m] [v] vc (suc (suc nz)) v.
gv : vec (suc nz) = pad nz vnil.
tag : num -> type.
tagged : {n : num} tag n. holds : {m} tag m -> type.
hd : holds _ (tagged (suc nz)).
