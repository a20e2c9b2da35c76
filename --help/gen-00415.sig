%% random signature, 14 declarations
peano : type.
z : peano.
suc : peano -> peano.
eq : peano -> peano -> type.
rf : eq N N.

e : eq (suc z) (suc z) = rf.
tree : type. red : tree.
node : tree -> peano -> tree.
node2 : tree.   %% comment
unit : type.
leaf : peano -> peano -> unit.

red2 : unit.
h : peano = z.

