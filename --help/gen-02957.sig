nn : type. o : nn.
ns : nn -> nn.
c : nn = ns (ns (ns (ns o))).
plus2 : nn -> nn = [b] ns (ns b).
plus2'2 : nn -> nn = [w] ns (ns (ns (plus2 w))).
term : type. lam : (term -> term) -> term. at : term -> term -> term.   %% comment
depth : term -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({y : term} depth y (ns o) -> depth (F y) N) -> depth (lam F) (ns N).
d : depth (lam ([y] y)) (ns (ns o)) = sl ([y] [k] k).
ex : depth (lam ([v] at v v)) (ns (ns (ns o))) = sl ([v] [k] sa k k).   %% comment
beta : term -> term -> type.
beta/b : beta (at (lam F) E) (F E).
b1 : beta (at (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
