nat : type. zero : nat.
succ : nat -> nat.   %% comment
mark : nat -> type.
lbl : {x : nat} mark x.
holds : {y} mark y -> type.
ok1 : holds (succ zero) (lbl zero).
