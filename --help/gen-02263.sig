%% random signature, 11 declarations
num : type.
zero : num.

succ : num -> num. k : num = zero.
add : num -> num = [x] succ (succ x).
tree : type.
mk : tree -> tree -> tree.   %% comment
ff : tree -> tree.
k2 : tree -> tree -> tree = [b] [a] mk a b.
ff : tree -> tree.
f : tree -> num = [b] succ (succ (succ (succ zero))).
