nat : type.
zero : nat.   %% comment
s : nat -> nat.
mark : nat -> type. lbl : {x} mark x. holds : {m} mark m -> type.
ok1 : holds _ (lbl (s (s (s zero)))).
