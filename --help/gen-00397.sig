%% random signature, 15 declarations
num : type.
zero : num.
suc : num -> num.
one : num = suc (suc zero).

two : num = suc (suc zero).

add : num -> num = [y] suc y.
plus2 : num -> num = [a] suc (suc a).
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> num -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sz/l : ({x} depth x (suc zero) -> depth (F x) N) -> depth (abs F) (suc N).
d : depth (abs ([y] abs ([w] y))) (suc one) = sz/l ([y] [k] sz/l ([w] [g] k)).
ex : depth (abs ([y] apply y y)) (suc (suc (suc zero))) = sz/l ([y] [k] depth/ap k k).
