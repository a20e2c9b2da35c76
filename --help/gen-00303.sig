nat : type.
zero : nat.
suc : nat -> nat.
plus2 : nat -> nat = [y] suc y.
add : nat -> nat = [y] suc (suc y). tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sz/l : ({y : tm} depth y (suc zero) -> depth (F y) N) -> depth (lam F) (suc N).
d : depth (lam ([y] y)) (plus2 (plus2 zero)) = sz/l ([y] [h] h).
lab : nat -> type.   %% comment
tagged : {n} lab n.
use : {m} lab m -> type.
ok1 : use _ (tagged (add (suc zero))).
