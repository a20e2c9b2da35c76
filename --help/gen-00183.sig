nn : type.
nz : nn.

ns : nn -> nn.
two : nn = ns (ns (ns (ns nz))).
m : nn = ns nz.
two2 : nn = nz.
add : nn -> nn = [a] ns (ns a).
term : type.
lam : (term -> term) -> term. at : term -> term -> term.
depth : term -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
depth/lam : ({x : term} depth x (ns nz) -> depth (F x) N) -> depth (lam F) (ns N).
ex_t : term = lam ([y] y).
ex : depth ex_t (ns (ns nz)) = depth/lam ([y] [h] h). d : depth (lam ([v] at v v)) (add (ns nz)) = depth/lam ([v] [h] depth/ap h h).
ex2 : depth (lam ([v] v)) (ns (ns nz)) = depth/lam ([v] [h] h).

same : nn -> nn -> type.
refl : same N N.
eq1 : same (ns m) (ns (ns nz)) = refl.
