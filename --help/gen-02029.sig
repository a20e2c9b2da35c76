%% random signature, 8 declarations
nn : type.
nz : nn.
suc : nn -> nn.
tag : nn -> type.
tagged : {n : nn} tag n.   %% comment
use : {m} tag m -> type.
hd : use _ (tagged (suc (suc nz))).
free : tag _.
