%% random signature, 13 declarations
num : type.
z : num.
succ : num -> num.

v : num -> type.
nil : v z.
vcons : num -> v N -> v (succ N).
v2 : v (succ z) = vcons z nil.
v3 : v (succ (succ z)) = vcons z (vcons z nil).
colist : cotype.
sc : num -> colist -> colist.
b : colist = sc (succ (succ z)) (sc z b).
wrap : colist -> colist = [w] sc z w.

hh : colist = wrap hh.
