%% random signature, 17 declarations
peano : type.
o : peano. succ : peano -> peano. c : peano = succ (succ o).
k : peano = succ (succ o).
one : peano = k.
plus2 : peano -> peano = [x] succ (succ x).
exp : type. fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
depth/lam : ({x} depth x (succ o) -> depth (F x) N) -> depth (fn F) (succ N). ex : depth (fn ([v] v)) (succ (succ o)) = depth/lam ([v] [h] h).
red : exp -> exp -> type.
rb : red (ap (fn F) E) (F E).
r1 : red (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = rb.
