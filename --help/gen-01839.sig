nat : type.
o : nat.   %% comment
s : nat -> nat.
tag : nat -> type.

lbl : {x : nat} tag x.
holds : {m} tag m -> type. used : holds (s (s o)) (lbl (s o)).
unsolved : tag _.
