nn : type.
nz : nn.   %% comment
ns : nn -> nn.
three : nn = ns nz.
three2 : nn = ns (ns (ns three)).
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).

sl : ({y : exp} depth y (ns nz) -> depth (F y) N) -> depth (fn F) (ns N).
sz1 : depth (fn ([y] ap y y)) (ns (ns (ns nz))) = sl ([y] [k] sa k k).
sz1'2 : depth (fn ([y] ap y y)) (ns (ns nz)) = sl ([y] [k] sa k k).
lab : nn -> type.
lbl : {n : nn} lab n.
use : {y} lab y -> type.
ok1 : use _ (lbl (ns (ns nz))). free : lab _.
