nat : type.
o : nat.
ns : nat -> nat.
tree : type.
ff : tree -> tree -> tree.
color : type.
node : tree -> color.
node2 : nat -> tree -> color.
f : nat -> nat = [a] ns (ns o).
g : tree -> tree = [w] ff w (ff w (ff (ff w w) w)).
