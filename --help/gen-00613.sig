%% random signature, 20 declarations
peano : type.
z : peano.
s : peano -> peano.
v : peano -> type.
vn : v z. vcons : peano -> v N -> v (s N).
pair : v z = vn.
app : {i : peano} {j : peano} {p : peano} v i -> v j -> v p -> type.
app/nil : app _ _ _ vn V V.
ac : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
apd : app _ _ _ vn vn vn = app/nil.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
size/lam : ({y : tm} size y (s z) -> size (F y) N) -> size (lam F) (s N). sz1 : size (lam ([y] apply y y)) (s (s (s z))) = size/lam ([y] [h] sz/a h h).
d : size (lam ([y] apply y y)) (s (s (s z))) = size/lam ([y] [h] sz/a h h).
kk : peano -> type -> type.
