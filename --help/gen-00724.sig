%% random signature, 13 declarations
nn : type.
z : nn.
s : nn -> nn.
k : nn = s (s (s (s z))).
c : nn = s z.
term : type.
lam : (term -> term) -> term.   %% comment
apply : term -> term -> term.
depth : term -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sl : ({y} depth y (s z) -> depth (F y) N) -> depth (lam F) (s N).
ex_t : term = lam ([y] y). ex : depth ex_t (s c) = sl ([y] [h] h).
