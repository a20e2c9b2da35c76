%% random signature, 8 declarations
nat : type.
z : nat.
succ : nat -> nat.
lab : nat -> type.
tagged : {n : unknownname} lab n.
holds : {m} lab m -> type.
hd : holds _ (tagged (succ z)). unsolved : lab _.
