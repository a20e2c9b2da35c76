peano : type.   %% comment
nz : peano.
s : peano -> peano.
vec : peano -> type.

vn : vec nz.
vcons : {m} peano -> vec m -> vec (s m).
w : vec (s (s nz)) = vcons _ nz (vcons _ (s (s nz)) vn).
w2 : vec (s (s (s nz))) = vcons _ (s (s nz)) (vcons nz (s nz) vn).
push : {n : peano} vec n -> vec (s n) = [n] [v] vcons _ nz v.
pushed : vec (s nz) = push nz vn.
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
sz : tm -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sl : ({y : tm} sz y (s nz) -> sz (F y) N) -> sz (abs F) (s N).
idt : tm = abs ([y] at y y).
ex : sz idt (s (s (s nz))) = sl ([y] [k] sz/ap k k).   %% comment
