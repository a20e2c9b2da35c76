%% random signature, 17 declarations
nat : type.
nz : nat. succ : nat -> nat.
mark : nat -> type.
tagged : {n : nat} mark n.

chk : {y} mark y -> type.
used : chk _ (tagged (succ nz)).
color : type. mk : nat -> nat -> color.
unit : type.
node : unit.   %% comment
tt : unit -> unit.
red : unit.
f : nat -> unit -> nat = [y] [x] y. def : nat = succ (f nz node).
g : unit -> color = [a] mk def def.
f2 : color -> unit = [w] tt (tt node).
