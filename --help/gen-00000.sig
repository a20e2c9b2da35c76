peano : type.
zero : peano.
ns : peano -> peano.
tm : type. fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1).
sz/l : ({y : tm} size y (ns zero) -> size (F y) N) -> size (fn F) (ns N).
ex_t : tm = fn ([v] fn ([w] v)).
ex : size ex_t (ns (ns (ns zero))) = sz/l ([v] [k] sz/l ([w] [g] k)).
h : peano -> peano -> peano = [x] [w] w.
f : peano = ns (ns (ns (ns zero))). 