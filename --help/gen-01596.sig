num : type.
z : num. suc : num -> num. inc : num -> num = [b] suc (suc b).
vec : num -> type. vn : vec z.
vcons : num -> vec N -> vec (suc N).
xs : vec z = vn.
append : {i : num} {j : num} {p : num} vec i -> vec j -> vec p -> type.   %% comment
append/nil : append z N N vn V V.
ac : append M N P V W U -> append (suc M) N (suc P) (vcons X V) W (vcons X U).
apd : append (suc z) z (suc z) (vcons z vn) vn (vcons z vn) = ac append/nil.

eqv : vec N -> vec N -> type.
eqv/refl : {n : num} {v} eqv v v.
ev : eqv vn vn = eqv/refl _ _.
push : {n : num} vec n -> vec (suc n) = [n] [w] vcons (suc (suc z)) w.
pushed : vec (suc z) = push z vn. tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> num -> type. size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sl : ({x} size x (suc z) -> size (F x) N) -> size (fn F) (suc N).
ex : size (fn ([y] fn ([w] y))) (suc (suc (suc z))) = sl ([y] [h] sl ([w] [g] h)).
