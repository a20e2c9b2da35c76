peano : type.
nz : peano.
suc : peano -> peano.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).

depth/lam : ({x} depth x (suc nz) -> depth (F x) N) -> depth (fn F) (suc N).
idt : term = fn ([v] v).
ex : depth idt (suc (suc nz)) = depth/lam ([v] [k] k).

sz1 : depth (fn ([y] at y y)) (suc (suc (suc nz))) = depth/lam ([y] [k] depth/ap k k).
sz1'2 : depth (fn ([y] y)) (suc (suc nz)) = depth/lam ([y] [k] k).
vd : peano -> type.
impl2 : vd N = impl2. 