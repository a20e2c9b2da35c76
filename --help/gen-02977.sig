num : type.
o : num.
suc : num -> num.
tree : type. tree : type. leaf : tree -> tree.
node : num -> tree.   %% comment
k : num -> num = [w] leaf (node w).
g : tree -> tree = [b] leaf b.
