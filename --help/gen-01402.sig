%% random signature, 11 declarations
nn : type.
o : nn.

suc : nn -> nn.
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sz/l : ({y} depth y (suc o) -> depth (F y) N) -> depth (lam F) (suc N).
ex_t : exp = lam ([y] apply (lam ([q] q)) y).
sz1 : depth ex_t (suc (suc (suc (suc o)))) = sz/l ([y] [k] sz/a (sz/l ([q] [g] g)) k).
