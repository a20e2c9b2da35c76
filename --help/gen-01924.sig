%% random signature, 28 declarations
nn : type. nz : nn.
ns : nn -> nn.
seq : cotype.
cons : nn -> seq -> seq.
b : seq = cons nz (cons nz odds).

odds : seq = cons nz zeros.
zeros : seq = cons nz ones.   %% comment
ones : seq = cons nz (cons nz b).
b2 : seq = cons (ns nz) (cons nz b2).
a : seq = ones2.
ones2 : seq = cons (ns nz) ones3.
ones3 : seq = cons nz zeros2.
zeros2 : seq = a.
up : nn -> seq = [n] cons n (up (ns n)).
from0 : seq = up nz.
term : type.
lam : (term -> term) -> term. at : term -> term -> term.
depth : term -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sz/l : ({y : term} depth y (ns nz) -> depth (F y) N) -> depth (lam F) (ns N).
d : depth (lam ([y] lam ([w] y))) (ns (ns (ns nz))) = sz/l ([y] [k] sz/l ([w] [g] k)).
ex : depth (lam ([y] lam ([w] y))) (ns (ns (ns (ns nz)))) = sz/l ([y] [k] sz/l ([w] [g] k)).
unit : type. node : unit.
leaf : unit.
g : nn -> unit = [x] node.
