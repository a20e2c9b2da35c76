num : type.
zero : num.
s : num -> num.
unit : type.
mk : unit.
g : num -> unit -> unit = [a] [b] b.
k : unit -> num -> unit = [a] [b] mk.

