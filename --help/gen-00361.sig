nat : type.
nz : nat.
ns : nat -> nat.
m : nat = nz.
c : nat = ns unknownname.
k : nat = nz.
f : nat -> nat = [a] ns (ns (ns a)).
def : nat -> nat -> nat = [b] [w] w.
