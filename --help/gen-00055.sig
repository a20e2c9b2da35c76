%% random signature, 13 declarations
nn : type. o : nn.
suc : nn -> nn. three : nn = suc (suc o).
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/lam : ({x} sz x (suc o) -> sz (F x) N) -> sz (lam F) (suc N).
ex : sz (lam ([v] at v v)) (suc three) = sz/lam ([v] [k] sa k k). sz1 : sz (lam ([y] at y y)) (suc (suc (suc o))) = sz/lam ([y] [k] sa k k).
f : nn = suc o
