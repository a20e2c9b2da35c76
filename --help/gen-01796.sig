peano : type.
z : peano. ns : peano -> peano.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
depth/lam : ({y : term} depth y (ns z) -> depth (F y) N) -> depth (fn F) (ns N).
ex_t : term = fn ([y] at y y).
d : depth ex_t (ns (ns (ns z))) = depth/lam ([y] [h] depth/ap h h).
ex : depth (fn ([v] at (fn ([q] q)) v)) (ns (ns (ns (ns z)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).
same : peano -> peano -> type.
refl : {n : peano} same n n.   %% comment
q : same (ns (ns (ns z))) (ns (ns (ns z))) = refl _.
q2 : same (ns (ns z)) (ns (ns z)) = refl (ns (ns z)).
