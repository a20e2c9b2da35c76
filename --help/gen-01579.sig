%% random signature, 12 declarations
nat : type.
o : nat.
s : nat -> nat.
two : nat = s (s (s o)). add : nat -> nat = [a] s a.

tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sz/l : ({y : tm} depth y (s o) -> depth (F y) N) -> depth (fn F) (s N).
ex : depth (fn ([y] apply (fn ([q] q)) y)) (add (s two)) = sz/l ([y] [k] depth/ap (sz/l ([q] [g] g)) k).
