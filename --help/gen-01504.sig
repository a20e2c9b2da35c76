%% random signature, 10 declarations
peano : type.
o : peano.
succ : peano -> peano. tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
depth/lam : ({y} depth y (succ o) -> depth (F y) N) -> depth (abs F) (succ N).
d : depth (abs ([y] ap y y)) (succ (succ o)) = depth/lam ([y] [h] sz/a h h).
