peano : type.
o : peano.
succ : peano -> peano.
same : peano -> peano -> type.
rf : {n : peano} same n n.
e : same (succ (succ o)) (succ (succ o)) = rf _.

unit : type.
red : peano -> peano -> unit.   %% comment
tt : unit -> unit. tree : type.
leaf : tree. node : peano -> tree -> tree.
f : peano -> peano = [a] o.
h : unit = tt (red (f o) o).
g : tree -> tree -> peano = [y] [a] f o.
g2 : peano -> tree -> unit = [y] [y] h.

