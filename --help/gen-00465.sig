%% random signature, 17 declarations
num : type.

zero : num.
s : num -> num.
three : num = s (s (s zero)).
m : num = s zero. three2 : num = zero. tree : type.
leaf : tree.
red : num -> tree -> tree. tt : tree -> tree.
tree2 : type.

node : tree2 -> tree2 -> tree2.
leaf2@ : tree -> num -> tree2.
red2 : tree -> tree2.
h : tree -> tree -> num = [a] [w] s (s (s zero)).

g : tree2 -> num -> tree2 = [a] [y] red2 (tt leaf).
g2 : tree2 = node (leaf2 (red (s zero) (tt leaf)) (s zero)) (leaf2 (red (s zero) leaf) zero).
