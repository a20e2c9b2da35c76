num : type.
zero : num. suc : num -> num.
bool : type.
ff : bool -> bool.
mk : bool.
unit : type.
red : unit.
ff2 : unit -> unit -> unit. leaf : unit.
f : unit -> unit = [w] ff2 red red.
