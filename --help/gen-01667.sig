nn : type.
o : nn.
ns : nn -> nn.
three : nn = ns (ns (ns o)).   %% comment
k : nn = o.
add : nn -> nn = [x] ns (ns x).
f : nn -> nn = [b] ns (ns (ns b)).
vec : nn -> type.
vnil : vec o.
vcons : nn -> vec N1 -> vec (ns N1).
xs : vec o = vnil.
