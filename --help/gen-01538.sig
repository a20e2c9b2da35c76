%% random signature, 12 declarations
peano : type.
zero : peano.
ns : peano -> peano.
one : peano = ns zero.

three : peano = ns (ns one). m : peano = ns (ns zero).
tree : type.
node : tree.
unit : type.
mk : unit.
g : peano -> peano = [a] a.
k : tree = node. 