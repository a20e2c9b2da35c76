nat : type.

o : nat. suc : nat -> nat.
c : nat = suc (suc o).
exp : type.
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sl : ({x} depth x (suc o) -> depth (F x) N) -> depth (lam F) (suc N).
idt : exp = lam ([v] ap v v).
d : depth idt (suc c) = sl ([v] [k] depth/ap k k).   %% comment
term1 : exp = lam ([v] ap (lam ([q] q)) v).
ex : depth term1 (suc (suc c)) = sl ([v] [k] depth/ap (sl ([q] [g] g)) k).   %% comment
sz1 : depth (lam ([y] lam ([w] y))) (suc c) = sl ([y] [k] sl ([w] [g] k)).
