nat : type.
o : nat.
ns : nat -> nat.
exp : type.   %% comment
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp. depth : exp -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sz/l : ({x} depth x (ns o) -> depth (F x) N) -> depth (lam F) (ns N).
sz1 : depth (lam ([y] y)) (ns (ns o)) = sz/l ([y] [k] k).

