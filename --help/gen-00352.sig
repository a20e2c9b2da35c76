peano : type.
zero : peano.
s : peano -> peano.
list : peano -> type.
nil : list zero.
vc : peano -> list N -> list (s N).
w : list zero = nil.
pair : list zero = nil.
tree : type.
ff : peano -> tree -> tree.
mk : tree. tree2 : type.
tt : peano -> tree2.
ff2 : tree2. node : tree2 -> tree2. def : tree2 = ff2.
f : tree2 = ff2. f2 : peano -> peano = [a] zero.
g : tree2 = f2 zero.
