nn : type.   %% comment
o : nn.
ns : nn -> nn.
k : nn = ns (ns o).
dbl : nn -> nn = [v] ns (ns v).
inc : nn -> nn = [x] ns (ns (ns x)).
color : type.
leaf : color.
ff : nn -> color -> color.
ff2 : nn -> color -> color.
unit : type.
tt : unit -> unit -> unit.
tt2 : nn -> unit.
leaf2 : color -> unit. f : unit -> nn -> nn = [a] [w] w.
