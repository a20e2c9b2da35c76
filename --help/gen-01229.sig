nat : type.   %% comment
nz : nat.
suc : nat -> nat.
add : nat -> nat -> nat -> type.
add/z : add nz N N.
ps : add M N P -> add (suc M) N (suc P).
one+one : add nz (suc nz) (suc nz) = add/z.
d : add nz (suc (suc nz)) (suc (suc nz)) = add/z.
der : add nz (suc nz) (suc nz) = add/z.
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
depth/lam : ({x : exp} depth x (suc nz) -> depth (F x) N) -> depth (fn F) (suc N).
ex_t : exp = fn ([y] y).
d2 : depth ex_t (suc (suc nz)) = depth/lam ([y] [k] k).
ex_t2 : exp = fn ([v] fn ([w] v)).
ex : depth ex_t2 (suc (suc (suc nz))) = depth/lam ([v] [k] depth/lam ([w] [g] k)).
ex2 : depth (fn ([v] ap v v)) (suc (suc (suc nz))) = depth/lam ([v] [k] sz/a k k).
bool : type. ff : bool.
bool2 : type.
red : bool2.
f : bool2 -> nat = [b] suc nz. k : bool = ff.
g : bool2 -> bool2 = [w] w.
g2 : bool2 = red.
