num : type.
nz : num.
succ : num -> num.
colist : cotype.
scons : num -> colist -> colist.
a : colist = a2. a2 : colist = scons (succ (succ nz)) b.   %% comment
b : colist = a. from : num -> colist = [x] scons x (from (succ x)).   %% comment
nats : colist = from nz.
pre : colist -> colist = [y] scons nz y.

h : colist = pre h.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({x} sz x (succ nz) -> sz (F x) N) -> sz (abs F) (succ N).
d : sz (abs ([y] apply y y)) (succ (succ (succ nz))) = sz/lam ([y] [k] sz/ap k k).
ex_t : term = abs ([v] apply v v).
d2 : sz ex_t (succ (succ (succ nz))) = sz/lam ([v] [k] sz/ap k k).
sz1 : sz (abs ([v] v)) (succ (succ nz)) = sz/lam ([v] [k] k).
f : num = succ nz.
h2 : num -> num = [y] f.
