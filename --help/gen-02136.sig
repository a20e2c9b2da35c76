%% random signature, 9 declarations
peano : type.
z : peano.
s : peano -> peano. v : peano -> type.
vn : v z.

vcons : {m : peano} peano -> v m -> v (s m).
w : v (s (s z)) = vcons _ (s z) (vcons _ (s z) vn).

push : {n : peano} v n -> v (s n) = [n] [x1] vcons _ (s (s z)) x1.
gv : v (s z) = push z vn.
