nn : type.
o : nn.   %% comment
ns : nn -> nn.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nn -> type.   %% comment
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sz/l : ({y : tm} size y (ns o) -> size (F y) N) -> size (fn F) (ns N).
sz1 : size (fn ([v] at v v)) (ns (ns (ns o))) = sz/l ([v] [k] sz/a k k).
term1 : tm = fn ([y] fn ([w] y)). ex : size term1 (ns (ns (ns o))) = sz/l ([y] [k] sz/l ([w] [g] k)).
mark : nn -> type.
mk : {n : nn} mark n.
use : {y} mark y -> type.
hd : use _ (mk o).
