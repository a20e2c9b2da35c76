nn : type.
zero : nn.

succ : nn -> nn.
tm :: type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).   %% comment
sl : ({x : tm} depth x (succ zero) -> depth (F x) N) -> depth (lam F) (succ N).
sz1 : depth (lam ([v] v)) (succ (succ zero)) = sl ([v] [h] h). 