peano : type.   %% comment
zero : peano.
suc : peano -> peano.
k : peano = suc (suc zero).
m : peano = zero.
k2 : peano = m.
v : peano -> type.
nil : v zero.
vcons : {n : peano} peano -> v n -> v (suc n).
w : v (suc (suc zero)) = vcons zero (suc zero) nil.
app : {i : peano} {j : peano} {p : peano} v i -> v j -> v p -> type.

an : app zero N N nil V V. app/cons : app M N P V W U -> app (suc M) N (suc P) (vcons _ X V) W (vcons _ X U).
ap : app (suc zero) zero (suc k2) (vcons _ (suc (suc zero)) nil) nil (vcons _ (suc (suc zero)) nil) = app/cons an. same : {n : peano} v n -> v n -> type. eqv/r : {n : peano} {x1} same n x1 x1.

ev : same _ (vcons _ (suc (suc m)) nil) (vcons _ (suc (suc m)) nil) = eqv/r _ _.
grow : {n : peano} v n -> v (suc n) = [n] [y1] vcons _ (suc (suc zero)) y1.

p1 : v (suc k) = grow (suc (suc zero)) (vcons (suc zero) zero (vcons _ (suc zero) nil)).
tm : type. abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
depth/lam : ({y : tm} depth y (suc zero) -> depth (F y) N) -> depth (abs F) (suc N).
d : depth (abs ([y] abs ([w] y))) (suc (suc (suc zero))) = depth/lam ([y] [h] depth/lam ([w] [g] h)).
tag : peano -> type.   %% comment
mk : {n} tag n. use : {y} tag y -> type.
ok1 : use _ (mk zero).
