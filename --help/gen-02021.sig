num : type.
nz : num.
s : num -> num.
k : num = s nz.
tm : type. abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm. size : tm -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sl : ({x} size x (s nz) -> size (F x) N) -> size (abs F) (s N).
sz1 : size (abs ([y] abs ([w] y))) (s (s k)) = sl ([y] [h] sl ([w] [g] h)).
d : size (abs ([v] abs ([w] v))) (s (s (s (s nz)))) = sl ([v] [h] sl ([w] [g] h)).
id : num -> num -> type.
id/refl : {n : num} id n n.
eq1 : id (s (s (s nz))) (s (s (s (s nz)))) = id/refl _.
