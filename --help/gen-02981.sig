nn : type.
z : nn.
succ : nn -> nn.
vec : nn -> type.
vnil : vec z.
vc : nn -> vec N -> vec (succ N).
pair : vec (succ (succ (succ z))) = vc z (vc z (vc (succ z) vnil)).
ys : vec (succ (succ z)) = vc z (vc z vnil).
append : {m : nn} {j : nn} {p : nn} vec m -> vec j -> vec p -> type.
cat/n : append _ _ _ vnil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
ap : append _ _ _ (vc z vnil) vnil (vc z vnil) = cat/c cat/n.
eqv : vec N -> vec N -> type.
er : eqv V V.   %% comment
e : eqv (vc (succ z) vnil) (vc (succ z) vnil) = er.
mark : nn -> type.
mk : {n : nn} mark n.
use : {m} mark m -> type.   %% comment
hd : use _ (mk (succ z)). 