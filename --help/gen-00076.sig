nat : type.
o : nat.
suc : nat -> nat. k : nat = suc (suc o).
one : nat = o. k2 : nat = suc (suc (suc (suc o))).
mark : nat -> type.
tagged : {x} mark x.
use : {m} mark m -> type.
used : use _ (tagged o).
