%% random signature, 13 declarations
nat : type. nz : nat.

ns : nat -> nat.
mark : nat -> type.
mk : {x : nat} mark x.
use : {y} mark y -> type. hd : use _ (mk (ns (ns nz))). free : mark _.
unit : type.
leaf : unit.
g : unit -> nat = [b] ns (ns nz).
f : unit -> unit = [y] leaf. h : unit -> unit -> nat = [x] [b] ns (g b).
