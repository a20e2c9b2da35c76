peano : type.
z : peano.
ns : peano -> peano.
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.   %% comment
depth : tm -> peano -> type. sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
sz/l : ({x} depth x (ns z) -> depth (F x) N) -> depth (fn F) (ns N).
ex : depth (fn ([v] fn ([w] v))) (ns (ns (ns z))) = sz/l ([v] [k] sz/l ([w] [g] k)).
id : peano -> peano -> type.
rf : id N N.
pf : id (ns (ns z)) (ns (ns z)) = rf.
q : id (ns (ns (ns z))) (ns (ns (ns z))) = rf.
pf2 : id (ns (ns z)) (ns (ns z)) = rf.
