%% random signature, 13 declarations
num : unknownname.
nz : num.
s : num -> num.
plus2 : num -> num = [b] s (s b).
dbl : num -> num = [y] s y.
same : num -> num -> type.
same/refl : same N N.
q : same (s (s (s nz))) (s (s (s nz))) = same/refl.
q2 : same nz nz = same/refl.
mark : num -> type.

lbl : {x : num} mark x. holds : {m} mark m -> type.
ok1 : holds _ (lbl (s nz)).
