%% random signature, 17 declarations
nat : type.
z : nat.
suc : nat -> nat.
mark : nat -> type.
tagged : {x} mark x. holds : {m} mark m -> type.
used : holds _ (tagged z).
color : type.
red : nat -> color.
node : nat -> color -> color.
unit : type.
node2 : unit.
tt : unit -> @unit.
g : nat -> unit -> nat = [x] [b] suc (suc x). k : unit = tt node2.
f : nat -> nat -> unit = [y] [a] node2.
h : color -> unit = [x] tt (tt (tt node2)).
