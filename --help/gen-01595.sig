nn : type.
z : nn.
ns : nn -> nn.
m : nn = z.
one : nn = ns (ns (ns (ns z))).
c : nn = m.
plus2 : nn -> nn = [x] ns (ns x).
mark : nn -> type.
tagged : {n : nn} mark n. holds : {y} mark y -> type.
used : holds _ (tagged c).
hx : mark _.
