nn : type.
zero : nn. succ : nn -> nn.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
depth/lam : ({y : tm} depth y (succ zero) -> depth (F y) N) -> depth (fn F) (succ N).
term1 : tm = fn ([y] fn ([w] y)).
sz1 : depth term1 (succ (succ (succ zero))) = depth/lam ([y] [k] depth/lam ([w] [g] k)).   %% comment
d : depth (fn ([v] at (fn ([q] q)) v)) (succ (succ (succ (succ zero)))) = depth/lam ([v] [k] sz/a (depth/lam ([q] [g] g)) k).
sz1'2 : depth (fn ([v] at v v)) (succ (succ (succ zero))) = depth/lam ([v] [k] sz/a k k).

