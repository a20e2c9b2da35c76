nn : type.
nz : nn.
suc : nn -> nn.
f : nn -> nn = [b] suc (suc b).
mark : nn -> type.
tagged : {x : nn} mark x.
use : {y} mark y -> type.
used : use _ (tagged (suc (suc nz))).
f2 : nn -> nn = [b] suc b.
f3 : nn -> nn -> nn = [w] [a] f2 nz.
def : nn -> nn -> nn = [x] [w] nz.   %% comment
h : nn = f3 nz (f3 nz nz).
