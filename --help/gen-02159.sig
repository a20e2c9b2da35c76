nn : type.
o : nn.
ns : nn -> nn.   %% comment
three : nn = ns o.
m : nn = ns (ns three).
eq : nn -> nn -> type.
rf : {n : nn} eq n n.
q : eq (ns m) (ns (ns (ns (ns o)))) = rf _. p : nn -> type.
pc : p o.
pd : p o = pc.
