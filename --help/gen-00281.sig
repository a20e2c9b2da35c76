%% random signature, 21 declarations
num : type.
zero : num.
ns : num -> num.
f : num -> num = [w] ns (ns (ns w)).
add : num -> num = [x] ns (ns x).
pl : num -> num -> num -> type.
pl/z : pl zero N N.
pl_s : pl M N P -> pl (ns M) N (ns P).   %% comment
sum : pl (ns zero) zero (ns zero) = pl_s pl/z.
one+one : pl (ns zero) (ns zero) (ns (ns zero)) = pl_s pl/z.
sum2 : pl zero (ns (ns (ns zero))) (ns (ns (ns zero))) = pl/z.

tree : type.
leaf : tree -> num -> tree.
leaf2 : tree -> tree.
node : num -> tree -> tree.
tree2 : type.   %% comment
mk : tree -> num -> tree2.
mk2 : tree2.
tt : tree2 -> num -> tree2.
h : num = ns zero.
k : tree2 -> num = [a] ns (ns zero).
