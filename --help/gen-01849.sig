%% random signature, 14 declarations
nn : type.
nz : nn. suc : nn -> nn.
three : nn = suc (suc (suc (suc nz))).
k : nn = suc (suc (suc nz)).
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
depth/lam : ({y : exp} depth y (suc nz) -> depth (F y) N) -> depth (lam F) (suc N).   %% comment
sz1 : depth (lam ([v] at v v)) (suc (suc (suc nz))) = depth/lam ([v] [h] sa h h).
term1 : exp = lam ([v] lam ([w] v)).
ex : depth term1 (suc (suc (suc nz))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
