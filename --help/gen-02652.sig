nn : type.
z : nn.
succ : nn -> nn.
unit : type. red : unit.
tt : unit -> unit -> unit. unit2 : type.
mk : unit2.
node : unit2.
f : unit = tt red (tt (tt red red) red).
k : unit2 -> unit2 -> unit = [a] [x] tt red red. 