%% random signature, 17 declarations
num : type.
zero : num.

ns : num -> num.
three : num = ns (ns (ns (ns zero))). three2 : num = zero. inc : num -> num = [y] ns (ns y). tree : type.
tt : tree.
ff : tree.
color : type.
ff2 : color -> tree -> color.
ff3 : color.
leaf : color.
h : num -> tree -> num = [y] [a] y.
f : tree = ff.
g : num = h zero ff. k : tree -> num -> num = [a] [x] x.
