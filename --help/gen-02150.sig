%% random signature, 8 declarations
nat : type.
o : nat.
succ : nat -> nat.
k : nat = succ (succ (succ (succ o))).
mark : nat -> type.
tagged : {x : nat} mark x.
chk : {m} mark m -> type.
used : chk _ (tagged (succ (succ o))).   %% comment
