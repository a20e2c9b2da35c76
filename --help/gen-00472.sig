peano : type.
z : peano.
s : peano -> peano.
vec : peano -> type.
nil : vec z.
vcons : {n : peano} peano -> vec n -> vec (s n).   %% comment
v : vec (s (s (s z))) = vcons (s (s z)) (s z) (vcons (s z) (s z) (vcons _ (s (s z)) nil)).
cat : {m : peano} {j : peano} {p : peano} vec m -> vec j -> vec p -> type.
cat/nil : cat _ _ _ nil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vcons _ X V) W (vcons _ X U).

cat1 : cat _ _ _ nil (vcons _ (s (s z)) (vcons _ (s z) nil)) (vcons _ (s (s z)) (vcons _ (s z) nil)) = cat/nil.
push : {m : peano} vec m -> vec (s m) = [m] [w] vcons _ (s (s z)) w.
p1 : vec (s z) = push z nil.
