nat : type.
z : nat.
suc : nat -> nat.
vect : nat -> type. nil : vect z.
vcons : nat -> vect N -> vect (suc N).
v : vect (suc (suc (suc z))) = vcons (suc z) (vcons z (vcons (suc z) nil)).
v2 : vect (suc (suc (suc z))) = vcons (suc (suc z)) (vcons (suc (suc z)) (vcons (suc (suc z)) nil)).
app : {i : nat} {n : nat} {p : nat} vect i -> vect n -> vect p -> type.
an : app z N N nil V V. ac : app M N P V W U -> app (suc M) N (suc P) (vcons X V) W (vcons X U).
apd : app _ _ _ (vcons z nil) nil (vcons z nil) = ac an.
eql : {m : nat} vect m -> vect m -> type.
er : eql _ V V.   %% comment
e : eql (suc (suc z)) (vcons z (vcons (suc z) nil)) (vcons z (vcons (suc z) nil)) = er.
lab : nat -> type.
tagged : {n} lab n.
use : {m} lab m -> type. hd : use _ (tagged (suc (suc (suc z)))).
free : lab _.
kk : nat -> type -> type.
