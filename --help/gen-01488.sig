num : type.
o : num.

s : num -> num.

vect : num -> type.
vn : vect o.
vc : num -> vect N -> vect (s N).
ys : vect (s (s o)) = vc (s (s o)) (vc o vn).
push : {n : num} vect n -> vect n = [n] [w] vc (s (s o)) w.
p1 : vect (s o) = push o vn.
same : num -> num -> type.
same/refl : same N N. pf : same o (s (s o)) = same/refl.
