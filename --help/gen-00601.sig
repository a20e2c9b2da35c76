nat : type.

z : nat.
ns : nat -> nat.
tree : type.
leaf : tree -> nat -> tree.
node : tree.
k : nat = node.
g : tree = leaf node z.

f : nat -> tree -> nat = [x] [x] node.
g2 : tree -> tree -> nat = [w] [b] f k g.
