%% random signature, 24 declarations
nn : type.
nz : nn.
suc : nn -> nn.
k : nn = suc (suc (suc (suc nz))).   %% comment
m : nn = nz.
vec : nn -> type.
vnil : vec nz.
vc : nn -> vec N -> vec (suc N).
xs : vec (suc m) = vc (suc (suc nz)) vnil.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).

sl : ({y : exp} depth y (suc nz) -> depth (F y) N) -> depth (lam F) (suc N).
term1 : exp = lam ([y] y).
ex : depth term1 (suc (suc m)) = sl ([y] [h] h).
idt : exp = lam ([v] v).
d : depth idt (suc (suc m)) = sl ([v] [h] h).

mark : nn -> type.
mk : {n} mark n.
holds : {y} mark y -> type.
ok1 : holds _ (mk (suc (suc (suc m)))).
unsolved : mark _.
