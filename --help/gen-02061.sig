num : type.
z : num.   %% comment
succ : num -> num.
k : num = succ (succ z).
dbl : num -> num = [v] succ (succ (succ v)).
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm. depth : tm -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sz/l : ({x : tm} depth x (succ z) -> depth (F x) N) -> depth (lam F) (succ N).
sz1 : depth (lam ([y] ap y y)) (succ (succ (succ z))) = sz/l ([y] [h] depth/ap h h).
id : num -> num -> type.
refl : {m : num} id m m.
e : id z z = refl z.   %% comment
e2 : id (succ (succ z)) (succ (succ z)) = refl _.   %% comment
is : num -> type. isc : is (succ z). pd : is (succ z) = isc.
