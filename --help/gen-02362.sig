num : type.
o : num.

ns : num -> num.
one : num = ns (ns (ns o)).
dbl : num -> num = [a] ns (ns a).
plus2 : num -> num = [b] ns b.   %% comment
vec : num -> type.
nil : vec o.
vc : num -> vec N -> vec (ns N).
ys : vec o = nil.
pair : vec (ns (ns o)) = vc (ns (ns o)) (vc (ns (ns o)) nil).
app : vec M -> vec N -> vec Px -> type.
app/nil : app nil V V.

ac : app V W U -> app (vc X V) W (vc X U). ap : app (vc (ns o) (vc o nil)) (vc (ns o) (vc o nil)) (vc (ns o) (vc o (vc (ns o) (vc o nil)))) = ac (ac app/nil).
eqv : {n : num} vec n -> vec n -> type.
eqv/refl : eqv _ V V. eq1 : eqv _ (vc o nil) (vc o nil) = eqv/refl.
pad : {m : num} vec m -> vec (ns m) = [m] [w] vc o w.
p1 : vec (ns (ns o)) = pad (ns o) (vc (ns o) nil).
