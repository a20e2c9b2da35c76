num : type.
zero : num.
ns : num -> num.
f : num -> num = [y] ns (ns (ns y)).
dbl : num -> num = [w] ns (ns (ns w)).
tree : [x] type.
red : tree.

tt : tree -> tree.
unit : type.
red2 : tree -> unit.
k : num -> num = [w] zero.
g : unit -> tree -> unit = [y] [w] red2 red.
h : num = ns (ns (k zero)).
