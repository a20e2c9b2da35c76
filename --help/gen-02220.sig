nat : type.

zero : nat.
s : nat -> nat.
one : nat = s zero.
two : nat = s (s (s one)).
k : nat = two.
tag : nat -> type. k : nat = two.
lbl : {n} tag n.
use : {y} tag y -> type.
used : use _ (lbl one). 