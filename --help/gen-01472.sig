nn : type.

nz : nn.
suc : nn -> nn.
two : nn = suc (suc nz).
c : nn = suc (suc (suc nz)).
k : nn = suc (suc nz).
plus2 : nn -> nn = [w] suc (suc w).
dbl : nn -> nn = [a] suc (suc a).
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
depth/lam : ({x : exp} depth x (suc nz) -> depth (F x) N) -> depth (fn F) (suc N).
idt : exp = fn ([v] at (fn ([q] q)) v).
ex : depth idt (suc (suc two)) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h). term1 : exp = fn ([v] v).
ex2 : depth term1 (dbl nz) = depth/lam ([v] [h] h).   %% comment
ex3 : depth (fn ([v] at (fn ([q] q)) v)) (suc (suc (suc (suc nz)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).
tree : type.
red : tree.
node : tree.
color : type.
ff : nn -> color.
leaf : color.
def : nn -> color -> tree = [x] [x] node.
g : tree -> tree -> color = [y] [w] ff (suc nz).
