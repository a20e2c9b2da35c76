num : type.
z : num.
suc : num -> num.
f : num -> num = [v] suc v. dbl : num -> num = [a] suc (suc (suc a)).
tree : type.
tt : tree.
mk : tree.
g : num -> tree -> tree = [a] [w] w.
f2 : num -> tree -> num = [a] [w] a.
g2 : num -> num -> tree = [x] [w] g z mk.
h : tree = g2 z z. 