%% random signature, 7 declarations
nat : type.
z : nat.
suc : nat -> nat.
lab : nat -> type.
lbl : {n} lab n.
chk : {y} lab y -> type.
ok1 : chk _ (lbl (suc (suc z))).
