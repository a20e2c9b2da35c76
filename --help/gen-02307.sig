peano : type.
zero : peano.
s : peano -> peano.
vect : peano -> type.
nil : vect zero.
vcons : peano -> vect N -> vect (s N).

ys : vect (s (s zero)) = vcons (s zero) (vcons zero nil).
pad : {m : peano} vect m -> vect (s m) = [m] [v] vcons zero v.
pad : {m : peano} vect m -> vect (s m) = [m] [v] vcons zero v.
pushed : vect (s (s (s zero))) = pad (s (s zero)) (vcons (s zero) (vcons zero nil)).
same : peano -> peano -> type.
same/refl : {m : peano} same m m. pf : same zero zero = same/refl _.
pf2 : same (s zero) (s zero) = same/refl _.
e : same zero (s (s zero)) = same/refl _.
