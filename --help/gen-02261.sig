nn : type.
o : nn.
ns : nn -> nn.
one : nn = ns (ns (ns (ns o))).
two : nn = ns (ns o).
f : nn -> nn = [x] ns (ns (ns x)). tree : type.
ff : tree -> nn -> tree.
mk : tree.
tree2 : type.

mk2 : tree2.
f2 : tree2 -> tree2 -> nn = [b] [b] ns (ns (ns (ns o))).
f3 : tree -> tree -> tree = [y] [x] y.
def : tree2 = mk2.
f4 : tree2 = def.
