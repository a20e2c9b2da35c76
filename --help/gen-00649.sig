peano : type.
z : peano.
succ : peano -> peano.
plus2 : peano -> peano = [w] succ w.
unit : type.
mk : unit.
tt : unit -> unit -> unit.
tree : type.
red : unit -> tree -> tree.   %% comment
g : peano = succ z.
k : tree -> peano -> peano = [y] [y] g.
