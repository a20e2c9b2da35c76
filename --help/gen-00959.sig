nn : type.
nz : nn.
s : nn -> nn.
bool : type.

ff : nn -> bool.
unit : type.
ff2 : nn -> nn -> unit.
ff3 : unit.
def : nn -> bool -> nn = [a] [x] a.
def2 : unit -> bool -> nn = [a] [w] s (def nz w).

g : nn -> bool -> bool = [x] [y] ff (def2 ff3 y). 