%% random signature, 16 declarations
peano : type.
zero : peano. ns : peano -> peano.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
depth/lam : ({x} depth x (ns zero) -> depth (F x) N) -> depth (lam F) (ns N).
ex : depth (lam ([v] lam ([w] v))) (ns (ns (ns zero))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
ex2 : depth (lam ([v] lam ([w] v))) (ns (ns (ns zero))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
id : peano -> peano -> type.
refl : {m : peano} id m m.
eq1 : id (ns zero) (ns zero) = refl (ns zero).
eq1'2 : id (ns zero) (ns zero) = refl _.
eq1'3 : id (ns (ns zero)) (ns (ns zero)) = refl _. 