peano : type. zero : peano.
succ : peano -> peano.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> peano -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).   %% comment
sl : ({y} depth y (succ zero) -> depth (F y) N) -> depth (lam F) (succ N).
ex : depth (lam ([v] at v v)) (succ (succ (succ zero))) = sl ([v] [k] depth/ap k k).
idt : exp = lam ([y] y).
d : depth idt (succ (succ zero)) = sl ([y] [k] k).
d2 : depth (lam ([y] at (lam ([q] q)) y)) (succ (succ (succ (succ zero)))) = sl ([y] [k] depth/ap (sl ([q] [g] g)) k).
impl : peano -> type.   %% comment
wd : impl N = wd.
