%% random signature, 11 declarations
peano : type.   %% comment
nz : peano.
succ : peano -> peano.
two : peano = succ nz.

f : peano -> peano = [v] succ (succ v). tree : type.
red : peano -> tree.
mk : tree -> tree -> tree.
ff : tree.   %% comment
g : tree -> peano = [b] b.
h : tree -> tree = [y] mk y ff.
