%% random signature, 12 declarations
peano : type.
z : peano.
succ : peano -> peano.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
depth/lam : ({x} depth x (succ z) -> depth (F x) N) -> depth (fn F) (succ N)
ex : depth (fn ([v] fn ([w] v))) (succ (succ (succ z))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
d : depth (fn ([y] apply (fn ([q] q)) y)) (succ (succ (succ (succ z)))) = depth/lam ([y] [h] sa (depth/lam ([q] [g] g)) h).
ex2 : depth (fn ([y] y)) (succ (succ z)) = depth/lam ([y] [h] h).
