nat : type.

o : nat.
s : nat -> nat.
k : nat = s o.
one : nat = s k.
pl : nat -> nat -> nat -> type.
pz : pl o N2 N2.
ps : pl M N P -> pl (s M) N (s P).
one+one : pl o (s (s k)) (s (s (s o))) = pz.
k2 : nat = o.
h : nat -> nat -> nat = [w] [x] k2.
def : nat -> nat -> nat = [x] [w] o.
