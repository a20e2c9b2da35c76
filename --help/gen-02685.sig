peano : type.
z : peano.
succ : peano -> peano.
vect : peano -> type.
vn : vect z.
vcons : peano -> vect N' -> vect (succ N').
ys : vect (succ z) = vcons (succ (succ z)) vn.
pair : vect (succ (succ z)) = vcons (succ (succ z)) (vcons (succ z) vn).
same : {n : peano} vect n -> vect n -> type.
same/refl : {n : peano} {v} same n v v.

eq1 : same z vn vn = same/refl _ _.
push : {m : peano} vect m -> vect (succ m) = [m] [v] vcons z v.
gv : vect (succ z) = push z vn. mark : peano -> type.
tagged : {x} mark x.   %% comment
chk : {y} mark y -> type.   %% comment
used : chk _ (tagged (succ (succ (succ z)))).
hx : mark _.
