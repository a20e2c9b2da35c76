nat : type.
o : nat.
suc : nat -> nat. add : nat -> nat = [a] suc a.
add2 : nat -> nat = [y] suc (add y). g : nat -> unknownname = [a] suc o.
f : nat -> nat = [x] suc o.
g2 : nat -> nat -> nat = [a] [a] a.

k : nat -> nat -> nat = [y] [b] f o. 