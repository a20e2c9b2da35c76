%% random signature, 11 declarations
nat : type.
z : nat. ns : nat -> nat. m : nat = ns (ns (ns z)). m2 : nat = ns (ns (ns (ns z))).
dbl : nat -> nat = [y] ns (ns y).
tree : type.
node : tree -> tree.
node2 : nat -> nat -> tree.

red : nat -> nat -> tree.
f : nat = z.
