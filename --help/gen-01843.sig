num : type.
nz : num.
s : num -> num.
v : num -> type.
vnil : v nz.
vc : num -> v N -> v (s N).
w : v (s (s (s nz))) = vc (s (s nz)) (vc (s (s nz)) (vc nz vnil)).
pair : v (s (s nz)) = vc (s (s nz)) (vc (s (s nz)) vnil).

tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.   %% comment
size : tm -> num -> type.

sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sz/l : ({x} size x (s nz) -> size (F x) N) -> size (abs F) (s N).
sz1 : size (abs ([y] abs ([w] y))) (s (s (s nz))) = sz/l ([y] [h] sz/l ([w] [g] h)).
g : num -> num -> num = [x] [a] x.
