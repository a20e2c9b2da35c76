nat : type.   %% comment
z : nat.
suc : nat -> nat.

two : nat = suc (suc (suc (suc z))).
f : nat -> nat = [y] suc (suc (suc y)).

plus2 : nat -> nat = [y] suc y.
vec : nat -> type.
nil : vec z.

vc : nat -> vec N -> vec (suc N).
v : vec (suc (suc z)) = vc (suc (suc z)) (vc z nil).
pair : vec (suc (suc (suc z))) = vc (suc (suc z)) (vc z (vc (suc z) nil)).
cat : {m : nat} {j : nat} {p : nat} vec m -> vec j -> vec p -> type.
an : cat z N N nil V V.
ac : cat M N P V W U -> cat (suc M) N (suc P) (vc X V) W (vc X U).
ap : cat z z z nil nil nil = an.
