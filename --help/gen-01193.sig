nn : type.
o : nn.
ns : nn -> nn.
vec : nn -> type.
vnil : vec o.
vcons : nn -> vec N -> vec (ns N).
v : vec o = vnil.
app : vec M -> vec N -> vec P2 -> type.
app/nil : app vnil V V.
ac : app V W U -> app (vcons X V) W (vcons X U).
ap : app (vcons o vnil) vnil (vcons o vnil) = ac app/nil.
pad : {m : nn} vec m -> vec (ns m) = [m] [w] vcons (ns o) w. gv : vec (ns (ns (ns o))) = pad (ns (ns o)) (vcons (ns (ns o)) (vcons (ns (ns o)) vnil)).
