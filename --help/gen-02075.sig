nat : type.
nz : nat.
suc : nat -> nat. v : nat -> type.
vn : v nz.   %% comment
vc : nat -> v N -> v (suc N).
ys : v nz = vn.
eql : {n : nat} v n -> v n -> type.
eqv/r : eql _ V V.
eq1 : eql _ (vc nz vn) (vc nz vn) = eqv/r.
