nn : type.
nz : nn.
ns : nn -> nn.
m : nn = ns nz.
m2 : nn = ns (ns m).   %% comment
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({y : term} depth y (ns nz) -> depth (F y) N) -> depth (fn F) (ns N).
term1 : term = fn ([v] v).

sz1 : depth term1 (ns (ns nz)) = sl ([v] [k] k).
sz1'2 : depth (fn ([y] y)) (ns m) = sl ([y] [k] k).
d : depth (fn ([v] v)) (ns (ns nz)) = sl ([v] [k] k).
