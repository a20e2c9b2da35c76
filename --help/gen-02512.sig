nn : type.
zero : nn.
succ : nn -> nn.
exp : type.   %% comment
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sl : ({y} depth y (succ zero) -> depth (F y) N) -> depth (lam F) (succ N).
ex : depth (lam ([y] ap y y)) (succ (succ (succ zero))) = sl ([y] [k] depth/ap k k).
tag : nn -> type.

mk : {n} tag n.
use : {m} tag m -> type.
ok1 : use _ (mk (succ (succ (succ zero)))).
