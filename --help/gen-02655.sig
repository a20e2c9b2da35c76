%% random signature, 25 declarations
num : type.
zero : num.
s : num -> num. vect : num -> type.
vnil : vect zero.
cons : num -> vect N1 -> vect (s N1).
w : vect zero = vnil.
w2 : vect (s (s (s zero))) = cons (s (s zero)) (cons zero (cons (s zero) vnil)).
append : {m : num} {j : num} {k : num} vect m -> vect j -> vect k -> type.
append/nil : append _ _ _ vnil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
apd : append _ _ _ (cons (s zero) (cons (s zero) vnil)) vnil (cons (s zero) (cons (s zero) vnil)) = append/cons (append/cons append/nil).
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> num -> type. sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sz/l : ({x} depth x (s zero) -> depth (F x) N) -> depth (lam F) (s N).
d : depth (lam ([y] apply y y)) (s (s (s zero))) = sz/l ([y] [k] sz/a k k).
sz1 : depth (lam ([y] lam ([w] y))) (s (s (s zero))) = sz/l ([y] [k] sz/l ([w] [g] k)).
ex : depth (lam ([v] lam ([w] v))) (s (s (s zero))) = sz/l ([v] [k] sz/l ([w] [g] k)).
id : num -> num -> type.
id/refl : id N N.
eq1 : id (s zero) (s zero) = id/refl.
q : id zero zero = id/refl.
