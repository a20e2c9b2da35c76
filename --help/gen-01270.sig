nat : type.
zero : nat.
suc : nat -> nat. id : nat -> nat -> type.

rf : {n : nat} id n n.
q : id (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = rf _.
