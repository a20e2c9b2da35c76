%% random signature, 8 declarations
nat : type.
z : nat.
s : nat -> nat.
lab : nat -> type.
mk : {x : nat} lab x.
holds : {y} lab y -> type.
hd : holds _ (mk z). free : lab _.
