%% random signature, 16 declarations
num : type.
zero : num.
suc : num -> num.
c : num = suc zero.
three : num = zero.
v : num -> type.
vn : v zero.
vcons : num -> v N1 -> v (suc N1).
pair : v c = vcons (suc c) vn.

eql : v N -> v N -> type.
eql/refl : {n : num} {w} eql w w.
eq1 : eql (vcons c (vcons (suc (suc zero)) vn)) (vcons c (vcons (suc (suc zero)) vn)) = eql/refl _ _.
pad : {n : num} v n -> v (suc n) = [n] [w] vcons (suc zero) w.

p1 : v c = pad zero vn.
g : num -> num -> num = [w] [y] zero.
h : num -> num = [a] zero.
