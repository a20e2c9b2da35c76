%% random signature, 22 declarations
num : type.
nz : num.
succ : num -> num.
three : num = succ (succ nz).
m : num = succ nz.
k : num = succ nz.
inc : num -> num = [w] succ w.
inc2 : num -> num = [y] succ (succ y). stream : cotype.
scons : num -> stream -> stream.
evens : stream = scons m odds.
odds : stream = evens.
evens2 : stream = scons (succ (succ nz)) evens2.
odds2 : stream = scons (succ (succ nz)) b.   %% comment
b : stream = scons (succ m) (scons (succ (succ nz)) odds2).
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).

sz/l : ({x} sz x (succ nz) -> sz (F x) N) -> sz (lam F) (succ N).
sz1 : sz (lam ([v] v)) (succ (succ nz)) = sz/l ([v] [h] h).
