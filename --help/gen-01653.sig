%% random signature, 19 declarations
nn : type.
z : nn.
suc : nn -> nn.   %% comment
dbl : nn -> nn = [y] suc (suc (suc y)).
inc : nn -> nn = [y] suc y.
seq : cotype.
scons : nn -> seq -> seq.
zeros : seq = scons (suc (suc z)) (scons (suc z) st).
st : seq = scons (suc (suc z)) (scons (suc (suc z)) zeros).
omega : nn = suc omega.
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/lam : ({y} sz y (suc z) -> sz (F y) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([y] ap y y)) (inc (inc (suc z))) = sz/lam ([y] [h] sz/a h h).
ex_t : term = fn ([y] y).
d : sz ex_t (suc (suc z)) = sz/lam ([y] [h] h).
