nn : type.

nz : nn.   %% comment
ns : nn -> nn.
three : nn = nz.
tag : nn -> type.
tagged : {n} tag n.
holds : {m} tag m -> type.
hd : holds _ (tagged (ns (ns nz))).
hx : tag _.
vd : nn -> type.
wd : vd N = wd.   %% comment
