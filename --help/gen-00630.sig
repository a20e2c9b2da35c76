nat : type. nz : nat.

succ : nat -> nat.
three :: nat = nz.
two : nat = succ (succ (succ (succ three))).   %% comment
mark : nat -> type.
tagged : {n : nat} mark n.
holds : {y} mark y -> type.
hd : holds _ (tagged three).   %% comment
