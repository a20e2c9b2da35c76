nat : type.
o : nat.
ns : nat -> nat.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
sl : ({x : tm} depth x (ns o) -> depth (F x) N) -> depth (lam F) (ns N).
lam : (tm -> tm) -> tm. ex : depth (lam ([v] ap v v)) (ns (ns (ns o))) = sl ([v] [k] depth/ap k k).
