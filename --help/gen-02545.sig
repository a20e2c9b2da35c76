peano : type.
nz : [x] peano.
succ : peano -> peano.
two : peano = succ (succ (succ (succ nz))).
plus2 : peano -> peano = [a] succ (succ (succ a)).
f : peano -> peano = [a] succ (succ (succ a)).
tree : type.
mk : peano -> tree.
leaf : tree.
node : tree -> tree. f2 : peano = succ (succ nz).
g : tree -> tree = [b] b.

g2 : tree -> tree -> tree = [w] [w] mk nz.
k : tree = mk nz. 