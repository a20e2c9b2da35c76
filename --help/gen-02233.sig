nn : type.
o : nn.
succ : nn -> nn.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp. size : exp -> nn -> type.   %% comment
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
size/lam : ({y} size y (succ o) { size (F y) N) -> size (fn F) (succ N).
ex : size (fn ([y] y)) (succ (succ o)) = size/lam ([y] [h] h). ex2 : size (fn ([y] fn ([w] y))) (succ (succ (succ o))) = size/lam ([y] [h] size/lam ([w] [g] h)).
ex3 : size (fn ([y] apply y y)) (succ (succ (succ o))) = size/lam ([y] [h] sz/a h h).   %% comment
