%% random signature, 9 declarations
peano : type.
o : peano.
suc : peano -> peano.
unit : type. ff : unit -> unit.
tt : unit -> peano -> unit.
ff2 : unit -> unit -> unit.
k : peano -> unit -> unit = [x] [y] tt y o.
k2 : unit -> peano -> peano = [a] [y] o.
