%% random signature, 6 declarations
nat : type.
z : nat.
ns : nat -> nat.
id : nat -> nat -> type.
rf : {n : nat} id n n. eq1 : id z z = rf z.

