nat : type.

o : nat.
s : nat -> nat.
m : nat = s (s (s o)).
m2 : nat = s o.
two : nat = o.
plus : nat -> nat -> nat -> type.
plus/z : plus o N N.
plus_s : plus M N P -> plus (s M) N (s P).
pf : plus (s (s o)) (s o) (s (s (s o))) = plus_s (plus_s plus/z).
