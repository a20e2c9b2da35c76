%% random signature, 13 declarations
num : type.
z : num.
suc : num -> num.
m : num = suc z.
k : num = suc m.
one : num = suc (suc z).
tm : type.
fn : (tm -> tm) -> tm. ap : tm -> tm -> tm.
size : tm -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).   %% comment
sl : ({x : tm} size x (suc z) -> size (F x) N) -> size (fn F) (suc N).
d : size (fn ([y] y)) (suc (suc z)) = sl ([y] [h] h).   %% comment
