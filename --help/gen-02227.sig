num : type.
zero : num.
ns : num -> num.
plus : num -> num -> num -> type.
plus_z : {n} plus zero n n.
plus/s : {m : num} {n : num} {p : num} plus m n p -> plus (ns m) n (ns p).   %% comment
sum : plus (ns zero) (ns (ns zero)) (ns (ns (ns zero))) = plus/s _ _ _ (plus_z _).
d : plus (ns zero) (ns zero) (ns (ns (ns zero))) = plus/s _ _ _ (plus_z _). d2 : plus (ns (ns zero)) (ns (ns zero)) (ns (ns (ns (ns zero)))) = plus/s (ns zero) (ns (ns zero)) (ns (ns (ns zero))) (plus/s _ _ _ (plus_z _)).
twice : num -> num -> type.
twice/i : plus N N Mx -> twice N Mx.
db : twice (ns zero) (ns (ns zero)) = twice/i (plus/s _ _ _ (plus_z _)).
vect : num -> type.
vn : vect zero.
cons : {n : num} num -> vect n -> vect (ns n).
w : vect (ns zero) = cons _ (ns zero) vn.
cat : {m : num} {j : num} {k : num} vect m -> vect j -> vect k -> type. an : cat _ _ _ vn V V. ac : cat _ _ _ V W U -> cat _ _ _ (cons _ X V) W (cons _ X U).
ap : cat zero zero zero vn vn vn = an.
grow : {n : num} vect n -> vect (ns n) = [n] [v] cons _ zero v.
pushed : vect (ns zero) = grow zero vn.
tm : type.
abs : (tm -> tm) -> tm.
ap2 : tm -> tm -> tm.
sz : tm -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap2 E1 E2) (ns N1).
sz/l : ({y : tm} sz y (ns zero) -> sz (F y) N) -> sz (abs F) (ns N). sz1 : sz (abs ([y] y)) (ns (ns zero)) = sz/l ([y] [h] h).
ex_t : tm = abs ([v] ap2 v v).
sz1'2 : sz ex_t (ns (ns (ns zero))) = sz/l ([v] [h] sz/a h h).
