num : type.

z : num. s : num -> num.
vect : num -> type.
vn : vect z.
vcons : num -> vect N2 -> vect (s N2).
w : vect (s z) = vcons (s (s z)) vn.
v : vect (s (s z)) = vcons (s (s z)) (vcons (s z) vn).
eqv : {m : num} vect m -> vect m -> type.
eqv/r : {n : num} {y1} eqv n y1 y1.
eq1 : eqv (s z) (vcons (s z) vn) (vcons (s z) vn) = eqv/r _ _.
def : num = s (s z).
g : num -> num = [x] s (s z).
k : num = z.
