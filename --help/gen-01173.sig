nat : type. o : nat.
ns : nat -> nat.
vec : nat -> type.
vnil : vec o.
vc : nat -> vec N' -> vec (ns N').
xs : vec (ns o) = vc (ns o) vnil. pair : vec (ns (ns o)) = vc (ns o) (vc o vnil).
eql : {n : nat} vec n -> vec n -> type.
eql/refl : eql _ V V.
eq1 : eql _ vnil vnil = eql/refl.
