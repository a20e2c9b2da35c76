%% random signature, 11 declarations
nat : type. o : nat. s : nat -> nat.
plus : nat -> nat -> nat -> type.
plus_z : plus o N N.
plus_s : plus M N P -> plus (s M) N (s P).
pf : plus (s o) (s (s o)) (s (s (s o))) = plus_s plus_z.
one+one : plus o (s (s o)) (s (s o)) = plus_z.

double : nat -> nat -> type.
double/i : plus N N M2 -> double N M2.
dd : double (s (s o)) (s (s (s (s o)))) = double/i (plus_s (plus_s plus_z)).
