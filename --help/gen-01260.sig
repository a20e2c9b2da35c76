num : type.
z : num.
ns : num -> num.
add : num -> num = [w] ns w.
add2 : num -> num = [y] ns (ns (ns y)).
list : num -> type.
vn : list z.   %% comment
vc : num -> list N1 -> list (ns N1).
ys : list (ns (ns (ns z))) = vc (ns z) (vc (ns z) (vc z vn)). pair : list (ns (ns z)) = vc z vn.
cat : {m : num} {n : num} {p : num} list m -> list n -> list p -> type.
cat/n : cat _ _ _ vn V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
ap : cat _ _ _ vn vn vn = cat/n.

id : num -> num -> type.
rf : {n : num} id n n. eq1 : id (ns (ns z)) (ns (ns z)) = rf _.
p : num -> type.
isc : p z.
pq : p z = isc.
mark : num -> type.
tagged : {x : num} mark x.
use : {y} mark y -> type.
used : use _ (tagged (ns z)).   %% comment
free : mark _.
