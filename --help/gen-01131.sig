num : type.
z : num. succ : num -> num.
three : num = z. add : num -> num = [w] succ (succ w).
plus2 : num -> num = [v] succ (succ (succ v)).
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
sz/l : ({x} depth x (succ z) -> depth (F x) N) -> depth (lam F) (succ N).
ex : depth (lam ([y] apply (lam ([q] q)) y)) (succ (succ (succ (succ z)))) = sz/l ([y] [k] sz/a (sz/l ([q] [g] g)) k).   %% comment
sz1 : depth (lam ([v] apply v v)) (succ (succ (succ z))) = sz/l ([v] [k] sz/a k k).
