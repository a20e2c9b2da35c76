%% random signature, 29 declarations
nn : type.
o : nn. suc : nn -> nn.
k : nn = suc (suc (suc o)).
three : nn = suc o.
plus2 : nn -> nn = [a] suc (suc a).   %% comment
pl : nn -> nn -> nn -> type.
pz : pl o N N.
pl/s : pl M' N P -> pl (suc M') N (suc P).
one+one : pl (suc (suc (suc o))) (suc (suc o)) (suc (suc (suc (suc three)))) = pl/s (pl/s (pl/s pz)).
der : pl (suc (suc o)) (suc three) (suc (suc (suc three))) = pl/s (pl/s pz).
twice : nn -> nn -> type.
di : pl N N M -> twice N M. dd : twice o (suc o) = di pz.
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).

sz/l : ({y : tm} depth y (suc o) -> depth (F y) N) -> depth (fn F) (suc N).
ex : depth (fn ([y] ap y y)) (suc three) = sz/l ([y] [h] depth/ap h h).
idt : tm = fn ([y] ap y y).
d : depth idt k = sz/l ([y] [h] depth/ap h h).
ex2 : depth (fn ([v] ap v v)) (suc (suc (suc o))) = sz/l ([v] [h] depth/ap h h).
k2 : nn = suc (suc o) o.
k3 : nn -> nn = [w] k2. sz/l : ({y : tm} depth y (suc o) -> depth (F y) N) -> depth (fn F) (suc N). g : nn = o.
def : nn -> nn = [x] g.
