num : type.
z : num.
suc : num -> num. one : num = suc z. three : num = z.
f : num -> num = [a] suc (suc a).
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/l : ({x : exp} sz x (suc z) -> sz (F x) N) -> sz (fn F) (suc N).
d : sz (fn ([y] y)) (f z) = sz/l ([y] [k] k).
ex : sz (fn ([y] fn ([w] y))) (suc (suc one)) = sz/l ([y] [k] sz/l ([w] [g] k)).   %% comment
whnf : exp -> exp -> type.
beta/b : whnf (ap (fn F) E) (F E).
rd : whnf (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.
