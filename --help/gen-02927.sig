nat : type.
zero : nat.
succ : nat -> nat.
stream : cotype.
scons : nat -> stream -> stream.
zeros : stream = scons zero ones.
ones : stream = a.
a : stream = zeros.
up : nat -> stream = [m] scons m (up (succ m)).
same : nat -> nat -> type.
refl : {m : nat} same m m.
eq1 : same zero zero = refl _.
color : type.
ff : color.
mk : color -> color.
mk2 : color -> color.
tree : type.
node : tree.
ff2 : tree -> nat -> tree.
node2 : tree.
g : color -> tree -> tree = [y] [y] node2.
k : tree -> tree -> nat = [w] [y] zero.
h : color = mk (mk (mk (mk ff))).
