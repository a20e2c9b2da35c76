nat : type.
zero : nat. suc : nat -> nat.
one : nat = suc (suc zero).
plus : nat -> nat -> nat -> type.

pz : plus zero N N.
ps : plus M N P -> plus (suc M) N (suc P).
one+one : plus (suc zero) zero (suc zero) = ps pz zero.
one+one2 : plus zero zero zero = pz.
der : plus one one (suc (suc one)) = ps (ps pz).
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nat -> type.

sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
depth/lam : ({y} depth y (suc zero) -> depth (F y) N) -> depth (lam F) (suc N).
ex : depth (lam ([y] y)) one = depth/lam ([y] [k] k).
idt : tm = lam ([v] apply v v).
sz1 : depth idt (suc (suc (suc zero))) = depth/lam ([v] [k] sz/a k k).
sz1'2 : depth (lam ([v] apply v v)) (suc (suc (suc zero))) = depth/lam ([v] [k] sz/a k k).
tag : nat -> type.
tagged : {x : nat} tag x.
chk : {m} tag m -> type.
ok1 : chk _ (tagged zero).
