nat : type. nz : nat.
s : nat -> nat.
two : nat = s (s (s (s nz))).
one : nat = s (s (s (s nz))).
three : nat = s nz.
pl : nat -> nat -> nat -> type.
pl_z : pl nz N N.
pl_s : pl M N P -> pl (s M) N (s P).

one+one : pl nz (s (s (s nz))) (s (s (s nz))) = pl_z.
lab : nat -> type.
mk : {n : nat} lab n.
holds : {m} lab m -> type.
used : holds _ (mk three).
