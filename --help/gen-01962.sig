peano : type.
zero : peano.
suc : peano -> peano.
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
depth/lam : ({y} depth y (suc zero) -> depth (F y) N) -> depth (abs F) (suc N).
d : depth (abs ([y] at y y)) (suc (suc (suc zero))) = depth/lam ([y] [h] sa h h).
tree : type.
red : tree.

leaf : tree.
h : peano -> tree = [y] leaf.
g : tree -> peano = [y] suc (suc zero).
k : peano -> peano = [b] g red.
g2 : tree -> peano = [b] suc (suc (suc (k zero))).
