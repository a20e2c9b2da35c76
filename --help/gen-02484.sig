nn : type.
nz : nn.
ns : nn -> nn.
unit : type. tt : unit -> unit.
f : nn -> unit -> nn = [b] [x] ns b. 