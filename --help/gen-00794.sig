peano : type.
o : peano.
ns : peano -> peano.
tm : type.
fn : (tm -> tm) -> tm.   %% comment
apply : tm -> tm -> tm.
depth : tm -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sz/l : ({y : tm} depth y (ns o) -> depth (F y) N) -> depth (fn F) (ns N).
sz1 : depth (fn ([v] fn ([w] v))) (ns (ns (ns o))) = sz/l ([v] [h] sz/l ([w] [g] h)).
d : depth (fn ([v] fn ([w] v))) (ns (ns (ns o))) = sz/l ([v] [h] sz/l ([w] [g] h)).
beta : tm -> tm -> type.
beta/b : beta (apply (fn F) E) (F E).
rd : beta (apply (fn ([y] y)) (fn ([q] q))) (apply (fn ([q] q)) (fn ([q] q))) = beta/b. eq : peano -> peano -> type.
eq/refl : {m : peano} eq m m.
eq1 : eq o (ns (ns o)) = eq/refl _.
eq1'2 : eq (ns o) (ns o) = eq/refl (ns o).
eq1'3 : eq (ns o) (ns o) = eq/refl _.
unit : type.
leaf : unit.
bool : type.
ff : bool -> bool.
node : bool.
leaf2 : bool -> bool.
h : unit = leaf.
h2 : peano -> bool = [w] leaf2 (leaf2 node). f : peano -> unit = [w] h.
