%% random signature, 17 declarations
num : type.
nz : num. succ : num -> num.
pl : num -> num -> num -> type.
pz : pl nz N1 N1.
pl_s : pl M N P -> pl (succ M) N (succ P).
sum : pl (succ (succ (succ nz))) (succ nz) (succ (succ (succ (succ nz)))) = pl_s (pl_s (pl_s pz)).
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sl : ({y : tm} size y (succ nz) -> size (F y) N) -> size (abs F) (succ N). sz1 : size (abs ([y] at y y)) (succ (succ (succ nz))) = sl ([y] [h] size/ap h h).
idt : tm = abs ([y] at y y).
sz1'2 : size idt (succ (succ (succ nz))) = sl ([y] [h] size/ap h h).

k : num = succ nz. 