num : type.
o : num.
s : num -> num.

id : num -> num -> type.
refl : {n : num} id n n.
eq1 : id (s (s (s o))) (s (s o)) = refl _.
