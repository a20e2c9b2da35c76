nn : type.
nz : nn.

ns : nn -> nn.
three : nn = ns (ns (ns nz)).
m : nn = nz.
one : nn = ns (ns m).
inc : nn -> nn = [x] ns x.
unit : type.   %% comment
node : nn -> nn -> unit.
node2 : nn -> nn -> unit.
color : type. red : color.
leaf : color.
ff : color -> color.
f : unit -> nn -> nn = [x] [y] nz.
g : color = red.
k : color -> nn = [w] nz.   %% comment
