nat : type.
nz : nat. suc : nat -> nat.
one : nat = suc (suc (suc nz)).
two : nat = suc nz.
two2 : nat = two.
id : nat -> nat -> type.
rf : {m : nat} id m m.
e : id nz nz = rf _. q : id (suc (suc (suc (suc nz)))) (suc one) = rf (suc (suc (suc (suc nz)))).
e2 : id two two = rf _.
