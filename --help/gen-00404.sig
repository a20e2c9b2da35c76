num : type.
o : num.
succ : num -> num. plus2 : num -> num = [y] succ (succ (unknownname y)).
same : num -> num -> type.
refl : same N N.
e : same (succ (succ (succ (succ o)))) (succ (succ (succ (succ (succ (succ o)))))) = refl.
tree : type.
ff : tree -> tree -> tree.   %% comment
red : num -> num -> tree.

tt : num -> num -> tree.
tree2 : type.
mk : tree2.
leaf : tree2. h : num -> tree -> tree2 = [a] [x] leaf.
h2 : tree -> tree2 -> tree2 = [a] [a] mk.
h3 : tree = red o o.
