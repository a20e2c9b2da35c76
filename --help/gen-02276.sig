nat : type.
o : nat.
s : nat -> nat.
inc : nat -> nat = [x] s (s x).

add : nat -> nat = [v] s v.
tag : nat -> type.
tagged : {x} tag x.
chk : {y} tag y -> type.
hd : chk _ (tagged (s o)).
unsolved : tag _.
