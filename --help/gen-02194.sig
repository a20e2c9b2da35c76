nat : type.
z : nat.
s : nat -> nat.
plus2 : nat -> nat = [v] s (s v).
f : nat -> nat = [w] s (s (s (plus2 w))).
pl : nat -> nat -> nat -> type.
pz : pl z N2 N2.
pl_s : pl M N P -> pl (s M) N (s P).
sum : pl (s z) z (s z) = pl_s pz.
sum2 : pl (s (s z)) (plus2 (s z)) (s (s (s (s (s z))))) = pl_s (pl_s pz).
der : pl (plus2 z) (s (s (s z))) (s (s (s (s (s z))))) = pl_s (pl_s pz).
id : nat -> nat -> type. refl : id N N.
pf : id (s (s (s (s z)))) (s (s (s (s z)))) = refl.
eq1 : id (s (s z)) (s (s (s (s z)))) = refl.
tag : nat -> type.
tagged : {x} tag x.
holds : {y} tag y -> type.   %% comment
used : holds _ (tagged z).
unsolved : tag _.
