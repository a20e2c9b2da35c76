%% random signature, 21 declarations
nat : type.
zero : nat.
s : nat -> nat.
k : nat = s (s zero).
two : nat = s (s zero). f : nat -> nat = [y] s (s (s y)). id : nat -> nat -> type.
id/refl : id N N.
e : id (s zero) (s zero) = id/refl.
e2 : id (s k) (s two) = id/refl.
unit : type.

mk : nat -> unit.
red : unit.
red2 : unit -> unit.
color : type.   %% comment
leaf : unit -> unit -> color.   %% comment
unit : type.
leaf2 : color.
f2 : unit -> color -> unit = [x] [b] red.
g : color = leaf2.
f3 : nat -> nat = [a] s (s (s (s zero))).
