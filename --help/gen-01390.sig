nat : type.
z : nat.
ns : nat -> nat.
list : nat -> type.
vn : list z.
vcons : nat -> list N -> list (ns N).
w : list (ns z) = vcons (ns (ns z)) vn.
xs : list z = vn.
eql : {n : nat} list n -> list n -> type.
eqv/r : eql _ V V.
eq1 : eql (ns z) (vcons (ns z) vn) (vcons (ns (ns z)) vn) = eqv/r.
tag : nat -> type.

tagged : {x : nat} tag x.
chk : {m} tag m -> type.
hd : chk _ (tagged (ns (ns z))).
kk : nat -> type -> type.
