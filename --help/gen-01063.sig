%% random signature, 15 declarations
nn : type.
z : nn.
ns : nn -> nn.
one : nn = ns z.
inc : nn -> nn = [a] ns a.
plus2 : nn -> nn = [w] ns (ns w).
unit : type.
mk : unit -> nn -> unit.
node : nn -> unit.
red : unit -> unit -> unit.
bool : type.
ff : bool -> bool.
k : bool -> nn -> bool = [y] [x] ff y. k2 : bool -> unit -> bool = [x] [a] x.
kk : nn -> type -> type.
