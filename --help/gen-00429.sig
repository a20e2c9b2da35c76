num : type.
z : num.
s : num -> num.
tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm. size : tm -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
size/lam : ({x : tm} size x (s z) -> size (F x) N) -> size (fn F) (s N).
term1 : tm = fn ([v] v). sz1 : size term1 (s (s z)) = size/lam ([v] [k] k).
id : num -> num -> type.
refl : id N N.
q : id (s (s (s z))) (s (s (s z))) = refl.
e : id (s (s (s (s z)))) (s (s (s (s z)))) = refl.
q2 : id z z = refl.
