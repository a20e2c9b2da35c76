nat : type.
o : nat.
succ : nat -> nat.
mark : nat -> type.
tagged : {x : nat} mark x.
holds : {m} mark m -> type.
hd : holds _ (tagged (succ (succ o))).
free : mark _.
