nat : type.
zero : nat.
s : nat -> nat.
f : nat -> nat = [y] s (s y).
vec : nat -> type.
nil : vec zero.
vc : {n : nat} {q : nat} vec n -> vec (s n).
w : vec (s zero) = vc _ zero nil. xs : vec zero = nil.
cat : {m : nat} {n : nat} {p : nat} vec m -> vec n -> vec p -> type.
cat/n : cat zero N N nil V V.
cat/c : cat M N P V W U -> cat (s M) N (s P) (vc _ X V) W (vc _ X U).
cat1 : cat _ _ _ (vc _ (s (s zero)) (vc _ (s (s zero)) nil)) nil (vc _ (s (s zero)) (vc _ (s (s zero)) nil)) = cat/c (cat/c cat/n).
eqv : {m : nat} vec m -> vec m -> type.
eqv/refl : eqv _ V V.
ev : eqv (s (s zero)) (vc (s zero) (s (s zero)) (vc _ zero nil)) (vc (s zero) (s (s zero)) (vc _ zero nil)) = eqv/refl. 