nn : type.
o : nn.
succ : nn -> nn.
tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).   %% comment
depth/lam : ({y} depth y (succ o) -> depth (F y) N) -> depth (lam F) (succ N).
ex_t : tm = lam ([y] at y y).
ex : depth ex_t (succ (succ (succ o))) = depth/lam ([y] [h] sa h h).
ex2 : depth (lam ([y] at y y)) (succ (succ (succ o))) = depth/lam ([y] [h] sa h h).
id : nn -> nn -> type. id/refl : id N N.
q : id (succ o) (succ o) = id/refl.

color : type.
node : color -> color -> color.
def : nn -> nn -> nn = [b] [b] succ o.
g : color -> nn = [x] o. 