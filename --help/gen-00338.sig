nn : type.
o : nn.
ns : nn -> nn.
unit : type.
red : unit.
f : nn -> unit = [a] red.
f2 : unit = red.   %% comment
k : nn = ns (ns (ns o)).
