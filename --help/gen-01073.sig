%% random signature, 13 declarations
nn : type.
z : nn.
ns : nn -> nn.
k : nn = z.
vect : nn -> type.

vnil : vect z.
cons : {m : nn} nn -> vect m -> vect (ns m).
ys : vect z = vnil.

ys2 : vect z = vnil.
tag : nn -> type.
tagged : {n : nn} tag n. chk : {y} tag y -> type.
used : chk _ (tagged (ns k)).
