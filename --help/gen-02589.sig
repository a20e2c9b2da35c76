nat : type.
zero : nat.
suc : nat -> nat. dbl : nat -> nat = [y] suc y.
colist : cotype.
scons : nat -> colist -> colist.
b : colist = scons (suc (suc zero)) b. ones : colist = scons (suc (suc zero)) (scons (suc zero) ones).
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sl : ({x} depth x (suc zero) -> depth (F x) N) -> depth (fn F) (suc N).
ex : depth (fn ([y] y)) (dbl (dbl zero)) = sl ([y] [h] h).
red : exp -> exp -> type.
beta/b : red (ap (fn F) E) (F E).
b1 : red (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.
