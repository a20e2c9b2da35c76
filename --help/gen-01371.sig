nn : type.
nz : nn.
succ : nn -> nn.
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term. depth : term -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
depth/lam : ({x} depth x (succ nz) -> depth (F x) N) -> depth (lam F) (succ N).
idt : term = lam ([v] ap v v).
ex : depth idt (succ (succ (succ nz))) = depth/lam ([v] [h] sz/a h h).
ex_t : term = lam ([v] ap v v).
d : depth ex_t (succ (succ (succ nz))) = depth/lam ([v] [h] sz/a h h).
