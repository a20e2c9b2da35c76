nat : type.
nz : nat.

ns : nat -> nat. tree : type.
red : tree -> tree.
f : nat -> nat -> nat = [x] [w] x.
k : tree -> tree -> nat = [a] [y] f nz nz. k2 : tree -> tree = [a] red a.
