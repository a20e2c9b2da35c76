%% random signature, 24 declarations
nn : type.
o : nn.
ns : nn -> nn. stream : cotype.
cons : nn -> stream -> stream.
odds : stream = cons (ns (ns o)) odds.
a : stream = cons (ns (ns o)) a.
up : nn -> stream = [n] cons n (up (ns n)).
all : stream = up o.
wrap : stream -> stream = [y] cons o y.
hh : stream = wrap hh. bad : nn = ns bad.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> nn -> type.   %% comment
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({y : exp} depth y (ns o) -> depth (F y) N) -> depth (abs F) (ns N).
ex : depth (abs ([v] apply (abs ([q] q)) v)) (ns (ns (ns (ns o)))) = sl ([v] [h] depth/ap (sl ([q] [g] g)) h).
beta : exp -> exp -> type.
rb : beta (apply (abs F) E) (F E).
r1 : beta (apply (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = rb.   %% comment
vd : nn -> type.
wd : vd N = wd.
