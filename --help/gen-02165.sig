%% random signature, 20 declarations
num : type.

zero : num.
succ : num -> num.
v : num -> type.
nil : v zero.
vcons : num -> v N -> v (succ N).
w : v (succ (succ (succ zero))) = vcons zero (vcons (succ zero) (vcons zero nil)).
w2 : v (succ (succ zero)) = vcons (succ (succ zero)) (vcons zero nil).   %% comment
push : {m : num} v m -> v (succ m) = [m] [x1] vcons zero x1.
pushed : v (succ zero) = push zero nil.
lab : num -> type.
pushed : v (succ zero) = push zero nil.   %% comment
mk : {n} lab n.
chk : {m} lab m -> type.   %% comment
used : chk _ (mk zero).
color : type.
tt : color -> num -> color.
leaf : color.
k : num -> num -> num = [b] [x] zero.
def : num = zero.
