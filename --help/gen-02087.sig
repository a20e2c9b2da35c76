nat : type.   %% comment
nz : nat.
ns : nat -> nat.
m : nat = ns (ns (ns nz)).
pl : nat -> nat -> nat -> type.
pz : {y : nat} pl nz y y.
ps : {m : nat} {n : nat} {p} pl m n p -> pl (ns m) n (ns p).
der : pl nz (ns (ns nz)) (ns (ns nz)) = pz _.
der2 : pl (ns nz) (ns (ns (ns nz))) (ns m) = ps nz (ns (ns (ns nz))) (ns (ns (ns nz))) (pz (ns (ns (ns nz)))).
same : nat -> nat -> type.
same/refl : same N N.
q : same (ns (ns nz)) (ns (ns nz)) = same/refl.   %% comment
tag : nat -> type.
lbl : {n} tag n.
chk : {y} tag y -> type.
used : chk _ (lbl (ns (ns (ns nz)))).
free : tag _.   %% comment
