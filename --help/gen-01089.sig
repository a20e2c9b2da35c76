%% random signature, 13 declarations
peano : type.
nz : peano.
succ : peano -> peano.
add : peano -> peano = [w] succ (succ (succ w)).
plus2 : peano -> peano = [b] succ (succ (succ (add b))).   %% comment
color : type.   %% comment
mk : color -> color -> color.
red : color -> color -> color.
unit : type.
ff : unit -> peano -> unit.
tt : color -> unit.
node : unit -> unit.
h : peano = succ (succ (succ nz)).
