nn : type.
z : nn. succ : nn -> nn.
two : nn = succ (succ z).
k : nn = z.
f : nn -> nn = [b] succ (succ (succ b)).   %% comment
tm : type.

fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nn -> type.

sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/l : ({y : tm} sz y (succ z) -> sz (F y) N) -> sz (fn F) (succ N).
d : sz (fn ([y] fn ([w] y))) (succ (succ (succ k))) = sz/l ([y] [h] sz/l ([w] [g] h)).
