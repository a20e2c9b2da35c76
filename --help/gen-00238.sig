%% random signature, 9 declarations
nat : type.

o : nat.
s : nat -> nat.
tree : type.
leaf : tree -> tree.
g : nat -> nat -> tree = [b] [a] b.
h : tree -> tree -> nat = [y] [b] o.
k : tree -> tree = [a] a.
f : nat = s (s o).
