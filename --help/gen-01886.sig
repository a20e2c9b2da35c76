%% random signature, 23 declarations
num : type.
z : num.
s : num -> num.
c : num = s (s (s (s z))).
three : num = c.
three2 : num = s z.
plus2 : num -> num = [w] s (s (s w)). f : num -> num = [w] s (plus2 w).
str : cotype.
sc : num -> str -> str.
a : str = sc (s (s z)) a.
from : num -> str = [n] from (s n).
tm : type.
lam : (tm -> tm) -> tm. apply : tm -> tm -> tm.
depth : tm -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1). sl : ({x : tm} depth x (s z) -> depth (F x) N) -> depth (lam F) (s N).
sz1 : depth (lam ([v] apply v v)) (s three2) = sl ([v] [h] sz/a h h).
tag : num -> type.
tagged : {n} tag n.
use : {y} tag y -> type.
used : use _ (tagged (s three2)).
