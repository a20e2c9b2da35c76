%% random signature, 12 declarations
nat : type. nz : nat. suc : nat -> nat.
pl : nat -> nat -> nat -> type.
pl_z : {y : nat} pl nz y y.
ps : {m : nat} {n : nat} {p} pl m n p -> pl (suc m) n (suc p).
d : pl (suc nz) (suc (suc nz)) (suc (suc (suc nz))) = ps _ _ _ (pl_z _).
id : nat -> nat -> type.
rf : {n : nat} id n n.
eq1 : id nz nz = rf _.
q : id (suc (suc (suc nz))) (suc (suc (suc nz))) = rf (suc (suc (suc nz))).
e : id (suc (suc nz)) (suc (suc nz)) = rf (suc (suc nz)).
