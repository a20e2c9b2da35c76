%% random signature, 19 declarations
nn : type.
zero : nn.
suc : nn -> nn.

one : nn = suc zero.

two : nn = suc (suc one).
stream : cotype.
scons : nn -> stream -> stream.
ones : stream = scons (suc one) (scons (suc zero) ones). evens : stream = scons zero evens.
from : nn -> stream = [m] scons m (from (suc m)).
nats : stream = from zero.
exp : type.
lam : (exp -> exp) -> exp.   %% comment
at : exp -> exp -> exp.
depth : exp -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1). sl : ({y : exp} depth y (suc zero) -> depth (F y) N) -> depth (lam F) (suc N).   %% comment
d : depth (lam ([v] lam ([w] v))) (suc (suc (suc zero))) = sl ([v] [k] sl ([w] [g] k)).
ex : depth (lam ([v] lam ([w] v))) (suc (suc (suc zero))) = sl ([v] [k] sl ([w] [g] k)).
