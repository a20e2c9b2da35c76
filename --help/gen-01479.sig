%% random signature, 14 declarations
nat : type.
zero : nat.
s : nat -> nat.
vect : nat -> type.
vnil : vect zero.
vc : {m : nat} nat -> vect m -> vect (s m).
pair : vect (s (s (s zero))) = vc (s (s zero)) zero (vc _ (s (s zero)) (vc zero zero vnil)).
append : vect M -> vect N -> vect P -> type.
append/nil : append vnil V V.
ac : append V W U -> append (vc _ X V) W (vc _ X U).

apd : append (vc _ (s (s zero)) (vc _ (s zero) vnil)) vnil (vc _ (s (s zero)) (vc _ (s zero) vnil)) = ac (ac append/nil).
eq : nat -> nat -> type.

refl : eq N N.
pf : eq (s (s (s zero))) (s (s (s zero))) = refl.
