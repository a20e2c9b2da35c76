%% random signature, 7 declarations
num : type.
nz : num.
suc : num -> num.
tag : num -> type.
tagged : {n} tag n.
chk : {y} tag y -> type.
hd : chk _ (tagged (suc (suc (suc nz)))).
