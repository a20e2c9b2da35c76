%% random signature, 12 declarations
peano : type.
nz : peano.
ns : peano -> peano.
m : peano = ns (ns (ns (ns nz))). plus2 : peano -> peano = [v] ns (ns v).
inc : peano -> peano = [b] ns (ns b).
tree : type.
node : tree -> tree.
tt : tree.   %% comment
tree2 : type.
ff : peano -> tree2.
f : tree2 = ff nz.
