peano : type.
z : peano. ns : peano -> peano.
mark : peano -> type.   %% comment
lbl : {n} mark n.
use : {y} mark y -> type.
hd : use _ (lbl (ns (ns z))).

unit : type.
node : unit -> peano -> unit.
tt : peano -> unit.
unit2 : type.
node2 : peano -> unit2 -> unit2.
g : unit2 -> peano -> unit = [w] [w] tt (ns (ns w)).
def : unit2 -> peano = [a] ns z.
