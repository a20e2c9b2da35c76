%% random signature, 13 declarations
nat : type.
o : nat. ns : nat -> nat.
one : nat = ns o.
one2 : nat = ns (ns (ns one)).
f : nat -> nat = [w] ns (ns w).
id : nat -> nat -> type. id/refl : {m : nat} id m m.
eq1 : id (ns o) one = id/refl _.
tag : nat -> type.
lbl : {n : nat} tag n.
holds : {m} tag m -> type. hd : holds _ (lbl (ns (ns one))).
