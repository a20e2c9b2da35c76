peano : type. nz : peano.   %% comment
ns : peano -> peano. unit : type. tt : peano -> peano -> unit.
leaf : unit -> unit -> unit.
tt2 : unit.
f : peano = nz.
def : peano -> peano -> unit = [b] [w] tt w w.
