num : type.
z : num.
s : num -> num.
v : num -> type. vn : v z.

vc : {m : num} num -> v m -> v (s m).

v2 : v z = vn.
xs : v (s (s z)) = vc _ (s z) (vc z (s (s z)) vn).
append : {m : num} {n : num} {p : num} v m -> v n -> v p -> type. append/nil : append _ _ _ vn V V.
append/cons : append _ _ _ V W U -> append _ _ _ (vc _ X V) W (vc _ X U).
apd : append _ _ _ vn vn vn = append/nil.
same : {n : num} v n -> v n -> type.
eqv/r : {n : num} {w} same n w w.
eq1 : same _ (vc _ z vn) (vc _ z vn) = eqv/r _ _.
mark : num -> type.
lbl : {x} mark x.
holds : {m} mark m -> type.
ok1 : holds _ (lbl (s (s z))).
unsolved : mark _. 