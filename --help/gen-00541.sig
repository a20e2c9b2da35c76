nat : type.
z : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type.
plus_z : plus z Nx Nx. ps : plus M N P -> plus (s M) N (s P).
pf : plus (s (s z)) (s z) (s (s (s z))) = ps (ps plus_z).
dbl : nat -> nat -> type.
twice/i : plus Nx Nx M -> dbl Nx M. dd : dbl (s (s (s z))) (s (s (s (s (s (s z)))))) = twice/i (ps (ps (ps plus_z))).
v : nat -> type.
vnil : v z.
vcons : nat -> v N1 -> v (s N1).
xs : v z = vnil.

append : {m : nat} {j : nat} {k : nat} v m -> v j -> v k -> type.
cat/n : append _ _ _ vnil V V. cat/c : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).
cat1 : append z z z vnil vnil vnil = cat/n.
