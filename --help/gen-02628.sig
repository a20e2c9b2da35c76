%% random signature, 13 declarations
nat : type.
z : nat.
succ : nat -> nat. exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sz/l : ({y : exp} size y (succ z) -> size (F y) N) -> size (fn F) (succ N).
ex : size (fn ([y] fn ([w] y))) (succ (succ (succ z))) = sz/l ([y] [k] sz/l ([w] [g] k)).
id : nat -> nat -> type.
rf : id N N.
e : id (succ z) (succ z) = rf.

