num : type.
o : num.
succ : num -> num.
one : num = succ (succ (succ o)).
inc : num -> num = [x] succ (succ x).
unit : type.   %% comment
red : unit -> unit -> unit. color : type.
leaf : unit -> num -> color. leaf2 : color -> unit -> color.
