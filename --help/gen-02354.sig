%% random signature, 21 declarations
nat : type.
o : nat.
suc : nat -> nat.
seq : cotype. sc : nat -> seq -> seq.
b : seq = a.
a : seq = sc (suc (suc o)) ones.
ones : seq = b2.

b2 : seq = b.
b3 : seq = sc (suc o) (sc o zeros).
zeros : seq = a2.
a2 : seq = sc (suc o) odds.

odds : seq = b3.
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
size/lam : ({y} size y (suc o) -> size (F y) N) -> size (abs F) (suc N).
term1 : tm = abs ([y] ap y y). d : size term1 (suc (suc (suc o))) = size/lam ([y] [h] size/ap h h). 