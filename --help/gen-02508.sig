nat : type.
nz : nat.
succ : nat -> nat.

k : nat = succ (succ nz).
mark : nat -> type.
lbl : {n} mark n.
chk : {y} mark y -> type.
used : chk _ (lbl k).
