%% random signature, 11 declarations
num : type.
zero : num.
s : num -> num.
m : num = zero.
m2 : num = m.
three : num = s (s m).
dbl : num -> num = [b] s (s b).
mark : num -> type.
lbl : {x} mark x.
use : {y} mark y -> type.
ok1 : use _ (lbl (s (s (s m2)))).
