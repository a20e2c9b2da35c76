nat : type.
nz : nat.
succ : nat -> nat.
same : nat -> nat -> type.
refl : same N N.
eq1 : same (succ nz) (succ nz) = refl.
eq1'2 : same nz nz = refl.
q : same (succ nz) (succ nz) = refl.
tree : type.
node : tree.
bool : type.
node2 : nat -> bool.
k : tree = node.
