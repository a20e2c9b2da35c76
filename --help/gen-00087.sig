num : type.
o : num. ns : num -> num. one : num = ns (ns o).   %% comment
tree : type. node : tree.
g : tree = node.   %% comment
k : num -> num -> tree = [a] [x] g.
