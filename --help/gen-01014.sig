%% random signature, 20 declarations
num : type.
o : num.
succ : num -> num. one : num = succ (succ (succ (succ o))).
one2 : num = o.
c : num = succ (succ (succ (succ o))).
vect : num -> type.
nil : vect o.
vc : {n : num} num -> vect n -> vect (succ n).
ys : vect (succ (succ one2)) = vc _ one2 (vc _ (succ (succ one2)) nil).
w : vect (succ (succ (succ o))) = vc _ (succ (succ o)) (vc (succ o) (succ (succ one2)) (vc _ (succ one2) nil)).

app : {i : num} {n : num} {k : num} vect i -> vect n -> vect k -> type.
an : app _ _ _ nil V V.   %% comment
cat/c : app _ _ _ V W U -> app _ _ _ (vc _ X V) W (vc _ X U).   %% comment
ap : app _ _ _ (vc _ (succ o) (vc _ o nil)) nil (vc _ (succ o) (vc _ o nil)) = cat/c (cat/c an).
eql : {n : num} vect n -> vect n -> type.
eqv/r : eql _ V V.
e : eql one2 nil nil = eqv/r.
impl : num -> type.

wd : impl N = wd.
