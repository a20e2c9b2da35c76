peano : type.
z : peano. ns : peano -> peano.
vec : peano -> type.
vnil : vec z.
vc : peano -> vec N' -> vec (ns N').
w : vec (ns (ns (ns z))) = vc z (vc (ns z) (vc (ns z) vnil)).
xs : vec (ns (ns (ns z))) = vc (ns z) (vc (ns (ns z)) (vc z vnil)).
cat : {m : peano} {n : peano} {k : peano} vec m -> vec n -> vec k -> type.
cat/n : cat _ _ _ vnil V V. cat/cons : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
ap : cat z z z vnil vnil vnil = cat/n.
colist : cotype. sc : peano -> colist -> colist.
a : colist = sc (ns z) (sc (ns z) a).
ones : colist = sc (ns (ns z)) (sc (ns z) evens).
evens : colist = b. b : colist = odds. odds : colist = sc (ns z) ones.
b2 : colist = sc z zeros.
zeros : colist = b2.
mark : peano -> type.
lbl : {n} mark n.
chk : {m} mark m -> type.
hd : chk _ (lbl (ns z)).
