%% random signature, 18 declarations
peano : type.

o : peano.
succ : peano -> peano.
exp : type.
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
depth/lam : ({y} depth y (succ o) -> depth (F y) N) -> depth (lam F) (succ N).
d : depth (lam ([v] ap (lam ([q] q)) v)) (succ (succ (succ (succ o)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).
ex_t : exp = lam ([y] ap (lam ([q] q)) y).
d2 : depth ex_t (succ (succ (succ o))) = depth/lam ([y] [h] depth/ap (depth/lam ([q] [g] g)) h).
sz1 : depth (lam ([v] lam ([w] v))) (succ (succ (succ o))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
same : peano -> peano -> type.
rf : {m : peano} same m m.
q : same (succ o) (succ o) = rf _.
pf : same (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = rf (succ (succ (succ (succ o)))).
srt : peano -> type -> type.
