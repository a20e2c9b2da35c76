%% random signature, 13 declarations
peano : type.
zero : peano. suc : peano -> peano.
tree : type.
node : tree.
leaf : peano -> tree -> tree.
tt : tree -> peano -> tree. color : type.

leaf2 : color -> color -> color.
f : peano = suc (suc zero).
tt : tree -> peano -> tree.
g : tree = node.
def : color -> color -> tree = [x] [y] node.   %% comment
