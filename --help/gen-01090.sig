nat : type.
o : nat.
ns : nat -> nat. two : nat = o.
id : nat -> nat -> type.
rf : id N N.
pf : id (ns (ns two)) (ns (ns o)) = rf.
