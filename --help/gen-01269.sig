%% random signature, 14 declarations
peano : type.
zero : peano.
s : peano -> peano.
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1).
sl : ({y} depth y (s zero) -> depth (F y) N) -> depth (fn F) (s N).
ex_t : exp = fn ([y] ap y y).

ex : depth ex_t (s (s (s zero))) = sl ([y] [h] sz/a h h).
ex2 : depth (fn ([v] ap v v)) (s (s (s zero))) = sl ([v] [h] sz/a h h).
ex_t2 : exp = fn ([y] ap y y).
ex3 : depth ex_t2 (s (s (s zero))) = sl ([y] [h] sz/a h h).
