nat : type.
nz : nat.
s : nat -> nat.
two : nat = s nz.
one : nat = nz.

f : nat -> nat = [x] s nz.
