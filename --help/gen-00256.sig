peano : type.
zero : peano.   %% comment
ns : peano -> peano.
unit : type.
leaf : peano -> unit.
tt : unit.
red : unit.   %% comment
bool : type.
ff : bool.
ff2 : bool -> bool.
red2 : unit -> bool.

h : bool -> unit = [a] red.   %% comment
k : bool -> unit -> unit = [w] [a] leaf (ns (ns (ns zero))).

