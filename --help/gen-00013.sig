%% random signature, 31 declarations
nn : type.
nz : nn.
suc : nn -> nn. dbl : nn -> nn = [y] suc (suc (suc y)).
str : cotype.
scons : nn -> str -> str. zeros : str = zeros2.
zeros2 : str = scons (suc (suc nz)) a.
a : str = scons (suc (suc nz)) zeros.
a2 : str = scons nz a2.
iter : nn -> str = [n] scons n (iter (suc n)).
inf : nn = suc inf.
tm : type.   %% comment
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> nn -> type.   %% comment
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/lam : ({x : tm} sz x (suc nz) -> sz (F x) N) -> sz (lam F) (suc N).
sz1 : sz (lam ([v] ap v v)) (suc (suc (suc nz))) = sz/lam ([v] [k] sz/a k k).

idt : tm = lam ([y] ap (lam ([q] q)) y).
ex : sz idt (dbl (suc nz)) = sz/lam ([y] [k] sz/a (sz/lam ([q] [g] g)) k).
term1 : tm = lam ([y] y). ex2 : sz term1 (suc (suc nz)) = sz/lam ([y] [k] k).
id : nn -> nn -> type.
rf : {n : nn} id n n.
pf : id nz nz = rf nz.
e : id (suc nz) (suc nz) = rf _. e2 : id (suc nz) (suc nz) = rf _.
p : nn -> type.
pp : p (dbl nz).
isd : p (dbl nz) = pp.
