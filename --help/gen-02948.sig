%% random signature, 11 declarations
nat : type.
zero : nat.
succ : nat -> nat.
one : nat = succ zero.
unit : type.
mk : unit.
leaf : unit.
tt : unit -> unit -> unit.
g : unit -> unit -> unit = [y] [w] mk.
h : nat -> unit -> nat = [a] [w] zero.
h2 : unit = g mk leaf.
