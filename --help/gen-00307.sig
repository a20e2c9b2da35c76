nn : type. nz : nn.
ns : nn -> nn.
one : nn = nz.
m : nn = ns (ns (ns (ns one))).
dbl : nn -> nn = [x] ns (ns x). add : nn -> nn = [x] ns x.
lab : nn -> type.
mk : {n} lab n. holds : {y} lab y -> type.
ok1 : holds _ (mk nz).
tree : type.
tt : tree -> tree.
node : tree.
leaf : tree -> tree -> tree.
bool : type.   %% comment
mk2 : tree -> bool.
k : tree -> nn = [b] nz.
def : tree -> nn -> tree = [y] [a] tt (tt (tt node)).
f : bool = mk2 node.
