%% random signature, 15 declarations
peano : type.
z : peano.
ns : peano -> peano.
one : peano = ns (ns (ns z)).
plus2 : peano -> peano = [x] ns x.
add : peano -> peano = [a] ns a.
same : peano -> peano -> type.
refl : {m : peano} same m m.
eq1 : same (ns z) (ns z) = refl (ns z). q : same (add (ns z)) (ns (ns z)) = refl _.

tree : type.
node : peano -> tree -> tree.
node2 : tree -> peano -> tree.
k : peano -> peano -> tree = [x] [w] x.
g : tree = node (ns z) (node z (k z z)).
