nn : type.
o : nn.

succ : nn -> nn.
c : nn = succ (unknownname (succ (succ o))).
k : nn = succ (succ o).
three : nn = succ (succ o).
plus2 : nn -> nn = [b] succ (succ b).   %% comment
id : nn -> nn -> type.
rf : {m : nn} id m m.
eq1 : id (succ three) (succ c) = rf _.
pf : id (succ three) three = rf (succ (succ (succ o))).
eq1'2 : id (succ o) (succ o) = rf (succ o).
p : nn -> type.
isc : p o.
pd : p o = isc.
tree : type.

leaf : tree -> tree.
ff : tree.
red : nn -> nn -> tree.
def : tree -> tree -> nn = [w] [a] o.   %% comment
k2 : nn -> tree = [w] red w (def ff ff).
