nat : type.
zero : nat. ns : nat -> nat.
id : nat -> nat -> type.
refl : {n : nat} id n n.
pf : id (ns (ns zero)) (ns (ns zero)) = refl _.
many : nat zero.
