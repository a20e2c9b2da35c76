%% random signature, 20 declarations
nn : type.
z : nn.
ns : nn -> nn.
two : nn = ns (ns (ns z)). add : nn -> nn = [a] ns a.
inc : nn -> nn = [w] ns w.
vec : nn -> type.
vnil : vec z.
cons : nn -> vec N -> vec (ns N).
v : vec (ns (ns z)) = cons (ns z) (cons (ns (ns z)) vnil).
pad : {n : nn} vec n -> vec n = [n] [w] cons (ns z) w. pushed : vec (ns z) = pad z vnil.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> nn -> type.

sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
size/lam : ({y : exp} size y (ns z) -> size (F y) N) -> size (lam F) (ns N).
ex : size (lam ([y] y)) (ns (ns z)) = size/lam ([y] [k] k).
over : nn z.
