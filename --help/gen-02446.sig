nn : type.
z : nn.   %% comment
suc : nn -> nn.
k : nn = suc (suc (suc z)).
add : nn -> nn = [x] suc (suc x).
dbl : nn -> nn = [w] suc (suc (add w)). tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sl : ({y} depth y (suc z) -> depth (F y) N) -> depth (abs F) (suc N).
sz1 : depth (abs ([v] apply (abs ([q] q)) v)) (suc (suc (suc (suc z)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
d : depth (abs ([v] v)) (suc (suc z)) = sl ([v] [h] h).
ex : depth (abs ([v] apply v v)) k = sl ([v] [h] sa h h).
mark : nn -> type.
tagged : {n : nn} mark n. chk : {y} mark y -> type.
ok1 : chk _ (tagged k).
