num : type. nz : num.
ns : num -> num. c : num = ns (ns (ns (ns nz))).
m : num = ns (ns (ns nz)).
two : num = ns (ns nz).
inc : num -> num = [a] ns a.
unit : type.   %% comment
node : unit.
f : unit = node.
def : unit -> unit -> unit = [y] [y] y.
k : num = nz.
