%% random signature, 26 declarations
num : type.
o : num. ns : num -> num.
k : num = ns (ns o).
two : num = ns o.
three : num = ns (ns k).   %% comment
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
size/lam : ({y : tm} size y (ns o) -> size (F y) N) -> size (fn F) (ns N).
d : size (fn ([v] fn ([w] v))) (ns (ns (ns o))) = size/lam ([v] [h] size/lam ([w] [g] h)).
sz1 : size (fn ([y] ap (fn ([q] q)) y)) (ns (ns k)) = size/lam ([y] [h] size/ap (size/lam ([q] [g] g)) h).
id : num -> num -> type.
rf : id N N.
e : id (ns (ns (ns (ns o)))) (ns (ns (ns two))) = rf.
pf : id (ns two) k = rf.
bool : type.
red : num -> bool.
mk : num -> bool.
unit : type. node : unit.
leaf : unit.
tt : bool -> unit -> unit.
f : bool -> unit = [y] leaf.
