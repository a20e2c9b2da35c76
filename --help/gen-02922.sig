num : type.
zero : unknownname.
succ : num -> num. v : num -> type.

vn : v zero.
vcons : num -> v N -> v (succ N).   %% comment
pair : v zero = vn.
xs : v (succ zero) = vcons (succ zero) vn.
append : {m : num} {j : num} {k : num} v m -> v j -> v k -> type.
cat/n : append _ _ _ vn V V.
ac : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U). ap : append _ _ _ vn (vcons (succ zero) (vcons zero vn)) (vcons (succ zero) (vcons zero vn)) = cat/n.
eql : {m : num} v m -> v m -> type.
eql/refl : {n : num} {w} eql n w w.
eq1 : eql (succ (succ zero)) (vcons (succ (succ zero)) (vcons (succ (succ zero)) vn)) (vcons (succ (succ zero)) (vcons (succ (succ zero)) vn)) = eql/refl _ _. grow : {m : num} v m -> v (succ m) = [m] [w] vcons (succ zero) w.
p1 : v (succ zero) = grow zero vn.
tag : num -> type. lbl : {x} tag x.   %% comment
chk : {m} tag m -> type. hd : chk _ (lbl (succ (succ (succ zero)))).
