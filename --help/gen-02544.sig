nn : type.
zero : nn.   %% comment
succ : nn -> nn.
c : nn = succ zero.
inc : nn -> nn = [x] succ (succ (succ x)).
same : nn -> nn -> type.
rf : {m : nn} same m m.
eq1 : same (succ (succ zero)) (succ (succ (succ c))) = rf _. eq1'2 : same c (succ (succ zero)) = rf _.
tree : type.
red : tree.
leaf : nn -> tree.
mk : tree. bool : type.
leaf2 : tree -> nn -> bool.
ff : bool.
g : bool = ff.
h : bool -> bool = [y] y.
def : tree = mk.
