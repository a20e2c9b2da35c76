%% random signature, 24 declarations
nn : type.
o : nn.
succ : nn -> nn.
three : nn = o.
three2 : nn = succ (succ o).
add : nn -> nn = [b] succ (succ b).
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sl : ({y : exp} size y (succ o) -> size (F y) N) -> size (fn F) (succ N).
sz1 : size (fn ([y] fn ([w] y))) (succ (succ (succ (succ o)))) = sl ([y] [k] sl ([w] [g] k)).   %% comment
whnf : exp -> exp -> type.
beta/b : whnf (apply (fn F) E) (F E).
b1 : whnf (apply (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b. bool : type.
ff : bool.
tt : bool -> bool -> bool.
tree : type.
ff2 : tree -> tree.
tt2 : tree. node : tree.

def : bool = tt ff ff.

