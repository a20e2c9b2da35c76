%% Natural numbers, addition as a relation, and a derivation whose implicit
%% arguments are all reconstructed.
nat : type.
z : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type.
plus/z : plus z N N.
plus/s : plus M N P -> plus (s M) N (s P).
one : nat = s z.
two : nat = s one.
one+one : plus (s z) (s z) (s (s z)) = plus/s plus/z.
