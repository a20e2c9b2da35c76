peano : type.
z : peano.
suc : peano -> peano.
exp : type. fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> peano -> type.

sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sl : ({x : exp} sz x (suc z) -> sz (F x) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([v] apply (fn ([q] q)) v)) (suc (suc (suc (suc z)))) = sl ([v] [k] sa (sl ([q] [g] g)) k).
ex : sz (fn ([y] fn ([w] y))) (suc (suc (suc z))) = sl ([y] [k] sl ([w] [g] k)).
d : sz (fn ([y] apply (fn ([q] q)) y)) (suc (suc (suc (suc z)))) = sl ([y] [k] sa (sl ([q] [g] g)) k).
color : type.
node : color.
red : color.   %% comment
g : peano -> peano -> color = [y] [x] node.
impl : peano -> type.
impl2 : impl N = impl2.
