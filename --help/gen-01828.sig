%% random signature, 17 declarations
nat : type.
zero : nat.
ns : nat -> nat. one : nat = ns zero.
three : nat = ns (ns zero).
k : nat = ns (ns zero).
id : nat -> nat -> type. rf : {n : nat} id n n.
q : id (ns (ns one)) (ns k) = rf (ns (ns (ns zero))). pf : id three k = rf _.
is : nat -> type.
pc : is zero.
isd : is zero = pc. lab : nat -> type.
lbl : {n} lab n.
chk : {m} lab m -> type.
used : chk _ (lbl zero).
