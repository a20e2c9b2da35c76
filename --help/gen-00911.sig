nat : type.
z : nat.
suc : nat -> nat. list : nat -> type.
vnil : list z.
cons : nat -> list N -> list (suc N).
v : list (suc (suc z)) = cons (suc (suc z)) (cons (suc z) vnil). ys : list (suc (suc z)) = cons (suc (suc z)) (cons z vnil).
append : list M -> list N -> list P -> type.
append/nil : append vnil V V.
append/cons : append V W U -> append (cons X V) W (cons X U).
apd : append (cons z (cons (suc (suc z)) vnil)) vnil (cons z (cons (suc (suc z)) vnil)) = append/cons (append/cons append/nil).
eql : {n : nat} list n -> list n -> type.
eql/refl : {n : nat} {w} eql n w w.
e : eql _ vnil vnil = eql/refl _ _.
lab : nat -> type.   %% comment
tagged : {n : nat} lab n.
holds : {m} lab m -> type.
used : holds _ (tagged (suc z)).
