%% random signature, 11 declarations
nat : type.
zero : nat.
suc : nat -> nat.
c : nat = suc (suc (suc zero)).
k : nat = suc (suc (suc (suc zero))).
c2 : nat = suc (suc zero).
lab : nat -> type.
lbl : {n} lab n.
holds : {m} lab m -> type.
ok1 : holds _ (lbl c2).
free : lab _.
