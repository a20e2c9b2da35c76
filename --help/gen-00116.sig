nn : type.
z : nn.
ns : nn -> nn.
k : nn = ns (ns (ns z)).
two : nn = ns z. add : nn -> nn = [b] ns (ns b).
inc : nn -> nn = [v] ns (ns (ns v)). bool : type.
node : bool.
color : type.
node2 : color.
mk : color -> nn -> color.
mk2 : color -> color.
def : bool -> nn -> nn = [x] [a] a.
g : nn -> color = [x] node2.
k2 : bool -> color -> nn = [w] [a] ns z.
