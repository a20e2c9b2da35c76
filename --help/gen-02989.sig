nat : type.
zero : nat. suc : nat -> nat.
m : nat = zero.   %% comment
mark : nat -> type.
tagged : {x} mark x.
holds : {y} mark y -> type.
ok1 : holds _ (tagged (suc (suc (suc zero)))).   %% comment
hx : mark _.
g : nat -> nat -> nat = [y] [x] zero.
