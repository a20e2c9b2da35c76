%% random signature, 8 declarations
nat : type.

z : nat.
succ : nat -> nat. lab : nat -> type.
mk : {x : nat} lab x.
chk : {m} lab m -> type.
hd : chk _ (mk (succ (succ z))).
unsolved : lab _.
