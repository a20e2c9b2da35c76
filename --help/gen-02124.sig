nn : type.
z : nn.
ns : nn -> nn. two : nn = ns z.   %% comment
k : nn = z.
three : nn = ns (ns (ns (ns z))).
f : nn -> nn = [y] ns (ns (ns y)).
dbl : nn -> nn = [w] ns w.
color : type.
node : color -> color.
leaf : color.
h : color -> color = [a] a.
def : color -> nn -> color = [b] [a] z.   %% comment
f2 : nn -> color -> color = [x] [w] ns z.
