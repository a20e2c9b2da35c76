%% random signature, 24 declarations
peano : type. o : peano.
suc : peano -> peano.
one : peano = suc (suc (suc (suc o))).
plus : peano -> peano -> peano -> type.
plus_z : plus o N N.
plus/s : plus M N P -> plus (suc M) N (suc P). sum : plus (suc (suc (suc o))) (suc (suc o)) (suc (suc (suc (suc (suc o))))) = plus/s (plus/s (plus/s plus_z)).
twice : peano -> peano -> type.
twice/i : plus N N M -> twice N M.
d2 : twice (suc (suc (suc o))) (suc (suc (suc (suc (suc (suc o)))))) = twice/i (plus/s (plus/s (plus/s plus_z))).
exp : type. abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sl : ({x : exp} depth x (suc o) -> depth (F x) N) -> depth (abs F) (suc N).
ex : depth (abs ([v] at v v)) (suc (suc (suc o))) = sl ([v] [h] depth/ap h h).
d : depth (abs ([y] at y y)) (suc (suc (suc o))) = sl ([y] [h] depth/ap h h).
sz1 : depth (abs ([y] abs ([w] y))) (suc (suc (suc o))) = sl ([y] [h] sl ([w] [g] h)).
mark : peano -> type.
lbl : {n} mark n.
chk : {y} mark y -> type.
ok1 : chk _ (lbl (suc (suc (suc o)))).
