num : type.
zero : num.
ns : num -> num.   %% comment
tm : type.
lam : (tm -> tm) -> tm.   %% comment
at : tm -> tm -> tm.
depth : tm -> num -> type.   %% comment
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
depth/lam : ({x : tm} depth x (ns zero) -> depth (F x) N) -> depth (lam F) (ns N).
d : depth (lam ([y] at (lam ([q] q)) y)) (ns (ns (ns (ns zero)))) = depth/lam ([y] [k] sa (depth/lam ([q] [g] g)) k).
id : num -> num -> type.
rf : {m : num} id m m.
pf : id (ns (ns (ns zero))) (ns (ns (ns zero))) = rf _.
pf2 : id (ns (ns (ns zero))) (ns (ns (ns zero))) = rf _.

pf3 : id (ns (ns zero)) (ns (ns zero)) = rf _.
mark : num -> type.
tagged : {n} mark n.

holds : {m} mark m -> type.
ok1 : holds _ (tagged zero).
