%% random signature, 15 declarations
nat : type.
zero : nat.
succ : nat -> nat.
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
depth/lam : ({y} depth y (succ zero) -> depth (F y) N) -> depth (fn F) (succ N).
ex_t : exp = fn ([v] v).
ex : depth ex_t (succ (succ zero)) = depth/lam ([v] [h] h).
sz1 : depth (fn ([v] fn ([w] v))) (succ (succ (succ zero))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
ex2 : depth (fn ([y] fn ([w] y))) (succ (succ (succ zero))) = depth/lam ([y] [h] depth/lam ([w] [g] h)).
h : nat -> nat = [x] x.
k : nat = h zero.
