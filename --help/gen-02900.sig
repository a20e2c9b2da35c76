nn : type.
o : nn.
suc : nn -> nn.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sl : ({x : exp} depth x (suc o) -> depth (F x) N) -> depth (fn F) (suc N).   %% comment
ex : depth (fn ([v] apply v v)) (suc (suc (suc o))) = sl ([v] [k] sz/a k k).
ex2 : depth (fn ([v] fn ([w] v))) (suc (suc (suc o))) = sl ([v] [k] sl ([w] [g] k)).
