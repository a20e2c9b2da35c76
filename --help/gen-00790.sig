%% random signature, 19 declarations
peano : type.

o : peano.

s : peano -> peano.

exp : type.
fn : (exp -> exp) -> exp.   %% comment
ap : exp -> exp -> exp.
size : exp -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
size/lam : ({x} size x (s o) -> size (F x) N) -> size (fn F) (s N).
d : size (fn ([y] ap y y)) (s (s (s o))) = size/lam ([y] [h] sa h h).
id : peano -> peano -> type.
rf : {m : peano} id m m.
eq1 : id (s (s o)) (s (s o)) = rf _.
pf : id (s (s (s (s o)))) (s (s (s (s o)))) = rf _.
tag : peano -> type.
mk : {x : peano} tag x. use : {y} tag y -> type.
hd : use _ (mk (s (s o))).

free : tag _.
