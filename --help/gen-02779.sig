num : type.   %% comment
z : num.   %% comment
ns : num -> num.
m : num = ns (ns (ns z)).
inc : num -> num = [a] ns (ns a). plus2 : num -> num = [w] ns w.
color : type.
ff : color.
mk : color -> color.
unit : type.
ff2 : unit.

red : color -> unit.
def : unit = ff2.
h : color = ns z.
def2 : color -> num = [w] def.
f : color -> color -> num = [w] [y] z.
