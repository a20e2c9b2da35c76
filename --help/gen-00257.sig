%% random signature, 18 declarations
nn : type.
zero : nn.
succ : nn -> nn.
c : nn = succ (succ zero). plus2 : nn -> nn = [v] succ (succ (succ v)).
f : nn -> nn = [w] succ (succ (succ (plus2 w))).
stream : cotype.
scons : nn -> stream -> stream.
zeros : stream = scons (succ zero) ones.

ones : stream = zeros.
ones2 : stream = scons c ones2.
up : nn -> stream = [m] scons m (up (succ m)).
from0 : stream = up c.
bad : nn = succ bad.

id : nn -> nn -> type.
id/refl : {m : nn} id m m.
e : id (succ (succ (succ (succ zero)))) (succ (succ (succ (succ zero)))) = id/refl _.
e2 : id (succ zero) (succ zero) = id/refl (succ zero).
