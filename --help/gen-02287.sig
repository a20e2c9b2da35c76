nat : type.
o : nat.
ns : nat -> nat.
tag : nat -> type.
tagged : {n} tag n.
chk : {y} tag y -> type.
hd : chk _ (tagged o).
hx : tag _. tree : type.
mk : nat -> tree.
k : nat = o. 