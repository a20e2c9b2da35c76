nn : type. z : nn.
ns : nn -> nn.
three : nn = ns z.
m : nn = ns (ns (ns z)).
c : nn = three.
inc : nn -> nn = [x] ns x.
dbl : nn -> nn = [v] ns (ns (ns v)).
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nn -> type.   %% comment
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({y : tm} depth y (ns z) -> depth (F y) N) -> depth (abs F) (ns N).
d : depth (abs ([y] apply (abs ([q] q)) y)) (ns (ns (ns (ns z)))) = sl ([y] [h] sa (sl ([q] [g] g)) h).
ex : depth (abs ([v] apply (abs ([q] q)) v)) (dbl (ns z)) = sl ([v] [h] sa (sl ([q] [g] g)) h).
mark : nn -> type.
mk : {x} mark x.
chk : {y} mark y -> type.
ok1 : chk _ (mk (ns (ns z))).
