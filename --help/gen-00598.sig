nn : type.   %% comment
nz : nn.
suc : nn -> nn.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> nn -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
depth/lam : ({y} depth y (suc nz) -> depth (F y) N) -> depth (fn F) (suc N).
sz1 : depth (fn ([y] fn ([w] y))) (suc (suc (suc nz))) = depth/lam ([y] [h] depth/lam ([w] [g] h)). ex : depth (fn ([v : nn] fn ([w] v))) (suc (suc (suc nz))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).

d : depth (fn ([v] at (fn ([q] q)) v)) (suc (suc (suc (suc nz)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).   %% comment
