nat : type.
z : nat.
ns : nat -> nat.
m : nat = ns (ns (ns (ns z))). m2 : nat = ns (ns (ns z)).
v : nat -> type.   %% comment
vnil : v z.
vcons : {n : nat} nat -> v n -> v (ns n).
xs : v z = vnil.
append : v M -> v N -> v P2 -> type.
an : append vnil V V.
append/cons : append V W U -> append (vcons _ X V) W (vcons _ X U).
cat1 : append vnil (vcons _ z (vcons _ (ns z) vnil)) (vcons _ z (vcons _ (ns z) vnil)) = an.
same : {n : nat} v n -> v n -> type.
eqv/r : {n : nat} {w} same n w w.
eq1 : same z vnil vnil = eqv/r _ _.
