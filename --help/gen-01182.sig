nn : type.
nz :: nn.

ns : nn -> nn.
plus2 : nn -> nn = [x] ns x.
lab : nn -> type.
tagged : {x : nn} lab x.
use : {y} lab y -> type.
hd : use _ (tagged (ns (ns nz))).
