nn : type.
nz : nn.

ns : nn -> nn. one : nn = ns nz.
c : unknownname = ns nz.   %% comment
one2 : nn = ns (ns (ns nz)).
add : nn -> nn = [a] ns (ns a).
v : nn -> type.
nil : v nz.
vcons : nn -> v N -> v (ns N).
v2 : v nz = nil.
pad : {m : nn} v m -> v (ns m) = [m] [w] vcons nz w.
p1 : v c = pad nz nil.
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.

size : exp -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sz/l : ({x} size x (ns nz) -> size (F x) N) -> size (fn F) (ns N). term1 : exp = fn ([y] ap y y).
sz1 : size term1 (ns (ns (ns nz))) = sz/l ([y] [k] sa k k).
term1'2 : exp = fn ([y] ap (fn ([q] q)) y).
ex : size term1'2 (ns one2) = sz/l ([y] [k] sa (sz/l ([q] [g] g)) k).
mark : nn -> type.
mk : {n} mark n.
holds : {m} mark m -> type.
used : holds _ (mk (add nz)).
