nat : type.
nz : nat.

suc : nat -> nat.
one : nat = suc (suc nz).
m : nat = suc nz.

k : nat = m.
add : nat -> nat = [x] suc (suc (suc x)).
v : nat -> type.
vnil : v nz.
vc : {n : nat} nat -> v n -> v (suc n).
ys : v (suc (suc nz)) = vc _ (suc (suc nz)) (vc _ one vnil).
v2 : v (suc nz) = vc _ nz vnil.
cat : {i : nat} {n : nat} {p : nat} v i -> v n -> v p -> type.
cat/n : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vc _ X V) W (vc _ X U).
cat1 : cat _ _ _ (vc _ (suc (suc nz)) vnil) vnil (vc _ (suc (suc nz)) vnil) = cat/cons cat/n.
same : {n : nat} v n -> v n -> type.
eqv/r : {n : nat} {w} same n w w.
ev : same _ (vc _ nz (vc _ (suc m) vnil)) (vc _ nz (vc _ (suc m) vnil)) = eqv/r _ _.
