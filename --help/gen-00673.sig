nn : type.
nz : nn.
s : nn -> nn.
exp : type.
fn : (exp -> )exp) -> exp.   %% comment
ap : exp -> exp -> exp.   %% comment
sz : exp -> nn -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/lam : ({x} sz x (s nz) -> sz (F x) N) -> sz (fn F) (s N).
sz1 : sz (fn ([y] y)) (s (s nz)) = sz/lam ([y] [k] k).
ex_t : exp = fn ([v] v).
ex : sz ex_t (s (s nz)) = sz/lam ([v] [k] k).

d : sz (fn ([v] ap v v)) (s (s (s nz))) = sz/lam ([v] [k] sz/ap k k).
