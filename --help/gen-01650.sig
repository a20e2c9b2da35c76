num : type.
o : num.
suc : num -> num.
m : num = suc (suc (suc (suc o))).
plus2 : num -> num = [y] suc y.
vect : num -> type.
nil : vect o. vc : num -> vect N' -> vect (suc N'). ys : vect (plus2 (suc (suc o))) = vc o (vc o (vc (suc (suc o)) nil)).
v : vect (suc (suc (suc o))) = vc (suc o) (vc o (vc o nil)).
mark : num -> type.
tagged : {n : num} mark n.
chk : {y} mark y -> type.
hd : chk _ (tagged o).   %% comment
hx : mark _.
