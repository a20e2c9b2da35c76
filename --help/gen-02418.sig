nat : type.
z : nat.
suc : nat -> nat.
add : nat -> nat = [x] suc (suc (suc x)).
list : nat -> type.
vnil : list z.

vcons : nat -> list N -> list (suc N).
w : list (suc (suc z)) = vcons (suc z) (vcons z vnil).
app : {m : nat} {j : nat} {p : nat} list m -> list j -> list p -> type.
cat/n : app z N N vnil V V.
cat/c : app M N P V W U -> app (suc M) N (suc P) (vcons X V) W (vcons X U).
ap : app z z z vnil vnil vnil = cat/n.
eql : {n : nat} list n -> list n -> type.
eql/refl : eql _ V V.
e : eql _ vnil vnil = eql/refl.
id : nat -> nat -> type.
id/refl : {n : nat} id n n.
e2 : id (suc (suc (suc z))) (suc (suc (suc z))) = id/refl _.
tag : nat -> type. mk : {x : nat} tag x.
use : {m} tag m -> type.
used : use _ (mk (suc z)).
hx : tag _.
