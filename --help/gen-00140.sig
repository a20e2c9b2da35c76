%% random signature, 13 declarations
nat : type.
o : nat.
succ : nat -> nat.
id : nat -> nat -> type.
id/refl : id N N.
q : id (succ (succ o)) (succ (succ o)) = id/refl.
tree : type. mk : tree.
ff : tree.
leaf : tree.
g : tree = ff.
f : tree = mk.
h : nat = succ o.
