%% random signature, 16 declarations
nn : type.
o : nn.
succ : nn -> nn.
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
depth/lam : ({x : exp} depth x (succ o) -> depth (F x) N) -> depth (abs F) (succ N).
ex : depth (abs ([y] at (abs ([q] q)) y)) (succ (succ (succ (succ o)))) = depth/lam ([y] [k] sa (depth/lam ([q] [g] g)) k).
d : depth (abs ([v] v)) (succ (succ o)) = depth/lam ([v] [k] k).
same : nn -> nn -> type.
refl : {n : nn} same n n.
q : same (succ (succ (succ o))) (succ (succ (succ (succ (succ o))))) = refl (succ (succ (succ o))).
eq1 : same (succ (succ (succ o))) (succ (succ (succ o))) = refl (succ (succ (succ o))).
eq1'2 : same o o = refl o.
