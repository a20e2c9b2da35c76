peano : type.
zero : peano.   %% comment
succ : peano -> peano.
unit : type.
mk : unit.
color : type.
mk2 : peano -> unit -> color.
def : unit -> unit = [b] mk.
g : peano -> color = [y] mk2 zero (def mk).
