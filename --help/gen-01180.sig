nat : type.
z : nat.
s : nat -> nat.
m :: nat = z.
pl : nat -> nat -> nat -> type.
pl_z : pl z N N.
ps : pl M N P -> pl (s M) N (s P).
der : pl m z z = pl_z. pf : pl m m z = pl_z.

pf2 : pl (s (s (s m))) (s z) (s (s (s (s m)))) = ps (ps (ps pl_z)).   %% comment
vec : nat -> type.
vn : vec z.

vc : nat -> vec N -> vec (s N).
ys : vec (s m) = vc (s (s z)) vn.
ys2 : vec (s (s (s (s m)))) = vc (s (s m)) (vc m (vc (s (s z)) vn)).
app : {i : nat} {n : nat} {k : nat} vec i -> vec n -> vec k -> type.
app/nil : app _ _ _ vn V V.
ac : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
ap : app _ _ _ vn vn vn = app/nil.
same : {n : nat} vec n -> vec n -> type.
eqv/r : {n : nat} {w} same n w w.
e : same _ vn vn = eqv/r _ _.
stream : cotype. cons : nat -> stream -> stream.
odds : stream = cons (s (s m)) odds.
up : nat -> stream = [x] cons x (up (s x)).
all : stream = up m.   %% comment
