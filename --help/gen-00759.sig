num : type.
nz : num. s : num -> num.
m : num = s (s (s (s nz))). two : num = nz. three : num = two.

plus2 : num -> num = [x] s (s (s x)).   %% comment
inc : num -> num = [x] s x.
add : num -> num -> num -> type.
pz : {y : num} add nz y y.
add_s : {m : num} {n : num} {p} add m n p -> add (s m) n (s p).
der : add (s (s three)) (s (s three)) (s (s (s (s nz)))) = add_s (s nz) (s (s nz)) (s (s (s nz))) (add_s _ _ _ (pz _)).   %% comment
pf : add (s two) (s (s (s three))) (s (s (s (s nz)))) = add_s _ _ _ (pz (s (s (s nz)))).
twice : num -> num -> type.
twice/i : add N N M -> twice N M.
dd : twice (s (s (s three))) (s (s (s (s (s (s nz)))))) = twice/i (add_s _ _ _ (add_s _ _ _ (add_s nz (s (s (s nz))) (s (s (s nz))) (pz (s (s (s nz))))))).
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sz/l : ({x : tm} size x (s nz) -> size (F x) N) -> size (abs F) (s N).   %% comment
d : size (abs ([v] ap v v)) (s (s (s three))) = sz/l ([v] [h] sa h h).
lab : num -> type.
lbl : {x} lab x.
holds : {y} lab y -> type.
ok1 : holds _ (lbl (s (s (s two)))).
