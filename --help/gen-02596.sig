nn : type.

zero : nn.
ns : nn -> nn.

dbl : nn -> nn = [b] ns (ns (ns b)).
bool : type.

leaf : nn -> bool.
mk : nn -> bool. unit : type.
mk2 : unit -> unit.

node : unit -> unit.
node2 : unit.
k : nn -> nn = [a] zero.
k2 : bool = mk zero.
k3 : nn -> nn = [x] x.
