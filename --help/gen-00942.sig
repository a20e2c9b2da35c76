nat : type.
nz : nat.
ns : nat -> nat.

m : nat = ns (ns (ns (ns nz))).
three : nat = nz. two : nat = three.
color : type.

tt : color -> color.
ff : color -> color.
tree : type. tt2 : tree -> nat -> tree.
tt3 : nat -> tree.
ff2 : color -> tree.
g : tree -> tree -> nat = [x] [b] nz.
