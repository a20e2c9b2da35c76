num : type.
zero : num.
suc : num -> num.
c : num = suc (suc (suc (suc zero))).
v : num -> type.
nil : v zero.   %% comment
vc : num -> v N' -> v (suc N'). ys : v zero = nil.
eqv : {m : num} v m -> v m -> type.
eqv/r : {n : num} {w} eqv n w w.
ev : eqv _ (vc zero nil) (vc zero nil) = eqv/r _ _.   %% comment
tm : type.
abs : (tm -> tm) -> tm. at : tm -> tm -> tm.
depth : tm -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sl : ({y : tm} depth y (suc zero) -> depth (F y) N) -> depth (abs F) (suc N).
ex_t : tm = abs ([y] abs ([w] y)).

d : depth ex_t (suc (suc (suc zero))) = sl ([y] [h] sl ([w] [g] h)).
ex : depth (abs ([y] abs ([w] y))) (suc (suc (suc zero))) = sl ([y] [h] sl ([w] [g] h)).
