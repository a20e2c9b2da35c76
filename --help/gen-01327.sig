%% random signature, 11 declarations
peano : type.
z : peano.
suc : peano -> peano. vect : peano -> type.
vn : vect z.
vc : peano -> vect N -> vect (suc N).
ys : vect (suc (suc z)) = vc (suc (suc z)) (vc (suc (suc z)) vn).

cat : {m : peano} {j : peano} {p : peano} vect m -> vect j -> vect p -> type.
cat/n : cat _ _ _ vn V V.

cat/cons : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
cat1 : cat (suc (suc z)) z (suc (suc z)) (vc z (vc z vn)) vn (vc z (vc z vn)) = cat/cons (cat/cons cat/n).
