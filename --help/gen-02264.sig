num : type.
z : num. s : num -> num.
vect : num -> type.
nil : vect z.
vc : num -> vect N -> vect (s N).
ys : vect (s (s z)) = vc z (vc z nil).
ys2 : vect (s z) = vc (s (s z)) nil.
