nat : type.
o : nat.
suc : nat -> nat. vect : nat -> type.
nil : vect o.
vc : nat -> vect N -> vect (suc N).
ys : vect o = nil.
pair : vect o = nil.
append : {m : nat} {n : nat} {k : nat} vect m -> vect n -> vect k -> type.
an : append _ _ _ nil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
cat1 : append o o o nil nil nil = an.
