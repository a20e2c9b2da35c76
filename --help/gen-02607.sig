nat : type.
o : nat.
succ : nat -> nat.
tag : nat -> type.
lbl : {n : nat} tag n. holds : {m} tag m -> type.
hd : holds (succ (succ (succ o))) (lbl (succ (succ o))).
