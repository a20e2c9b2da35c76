%% random signature, 16 declarations
nn : type.
z : nn.
succ : nn -> nn.
one : nn = succ (succ (succ z)).   %% comment
c : nn = succ one.
m : nn = succ z.
f : nn -> nn = [w] succ (succ (succ w)). exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
sz/l : ({y : exp} size y (succ z) -> size (F y) N) -> size (fn F) (succ N).
term1 : exp = fn ([v] fn ([w] v)).
ex : size term1 one = sz/l ([v] [k] sz/l ([w] [g] k)).
ex2 : size (fn ([v] v)) (succ m) = sz/l ([v] [k] k).
