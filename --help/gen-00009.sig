nn : type.
o : nn.
succ : nn -> nn.
exp : type.
lam : (exp -> exp) -> exp.

ap : exp -> exp -> exp.
depth : exp -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sz/l : ({y : exp} depth y (succ o) -> depth (F y) N) -> depth (lam F) (succ N).
ex : depth (lam ([y] ap y y)) (succ (succ (succ o))) = sz/l ([y] [k] depth/ap k k).
eq : nn -> nn -> type. refl : eq N N.
e : eq o o = refl.
eq1 : eq (succ o) (succ o) = refl. 