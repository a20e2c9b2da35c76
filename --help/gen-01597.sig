%% random signature, 11 declarations
num : type.
nz : num.
succ : num -> num.
unit : type.
mk : num -> unit -> unit.
red : unit -> unit -> unit.
tt : num -> num -> unit.
bool : type.
leaf : unit -> bool.
red2 : bool -> num -> bool.
k : bool = red2 (leaf (mk (succ nz) (tt nz nz))) (succ nz).
