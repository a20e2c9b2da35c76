nn : type.
z : nn.
succ : nn -> nn. exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nn -> type.

sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sl : ({x : exp} depth x (succ z) -> depth (F x) N) -> depth (fn F) (succ N). sz1 : depth (fn ([y] fn ([w] y))) (succ (succ (succ z))) = sl ([y] [k] sl ([w] [g] k)).
d : depth (fn ([v] v)) (succ (succ z)) = sl ([v] [k] k).

sz1'2 : depth (fn ([v] ap (fn ([q] q)) v)) (succ (succ (succ (succ z)))) = sl ([v] [k] sa (sl ([q] [g] g)) k).
id : nn -> nn -> type.
refl : {n : nn} id n n.   %% comment
pf : id z (succ (succ z)) = refl _.
