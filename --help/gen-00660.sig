nn : type.
z : nn.
suc : nn -> nn.
tag : nn -> type.
lbl : {n} tag n.
use : {y} tag y -> type.
hd : use _ (lbl (suc (suc z))).
k : nn -> nn = [b] b.

k2 : nn = k z.
