nn : type.
z : nn.
ns : nn -> nn.   %% comment
c : nn = ns (ns (ns (ns z))).
plus2 : nn -> nn = [b] ns (ns b).
term : type.
lam : (term -> term) -> term. at : term -> term -> term.
depth : term -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({x} depth x (ns z) -> depth (F x) N) -> depth (lam F) (ns N).
d : depth (lam ([y] at (lam ([q] q)) y)) (ns (ns (ns (ns z)))) = sl ([y] [h] sa (sl ([q] [g] g)) h).
sz1 : depth (lam ([v] v)) (ns (ns z)) = sl ([v] [h] h).
sz1'2 : depth (lam ([v] lam ([w] v))) (ns (ns (ns z))) = sl ([v] [h] sl ([w] [g] h)).
