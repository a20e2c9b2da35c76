num : type.
z : num.
s : num -> num.
three : num = s (s (s (s z))).
m : num = s (s (s (s z))).
m2 : num = s z.

inc : num -> num = [w] s (s w).
plus2 : num -> num = [y] s (s (s y)).
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> num -> type.

depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).   %% comment
sl : ({x : tm} depth x (s z) -> depth (F x) N) -> depth (lam F) (s N).
ex : depth (lam ([v] v)) (inc z) = sl ([v] [k] k).
eq : num -> num -> type. eq/refl : eq N N. q : eq (s (s (s (s z)))) (s (s (s (s z)))) = eq/refl.
q2 : eq (s (s (s m2))) (s (s (s (s z)))) = eq/refl. tag : num -> type.
mk : {x : num} tag x.
chk : {y} tag y -> type.
ok1 : chk _ (mk (s (s (s z)))).
free : tag _.
