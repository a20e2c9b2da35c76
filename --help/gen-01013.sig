nat : type.

z : nat.
succ : nat -> nat.
str : cotype.
scons : nat -> str -> str.
a : str = b.   %% comment
b : str = scons (succ (succ z)) odds.
odds : str = ones.
ones : str = a. zeros : str = scons z zeros.
zeros2 : str = st.
st : str = scons (succ (succ z)) zeros2.
count : nat -> str = [x] scons x (count (succ x)).
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.   %% comment
sz : exp -> nat -> type. sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/lam : ({x} sz x (succ z) -> sz (F x) N) -> sz (abs F) (succ N).
ex_t : exp = abs ([y] ap y y).
d : sz ex_t (succ (succ (succ z))) = sz/lam ([y] [h] sz/a h h).
sz1 : sz (abs ([y] ap y y)) (succ (succ (succ z))) = sz/lam ([y] [h] sz/a h h).
ex : sz (abs ([v] ap v v)) (succ (succ (succ z))) = sz/lam ([v] [h] sz/a h h).
whnf : exp -> exp -> type. rb : whnf (ap (abs F) E) (F E).
rd : whnf (ap (abs ([y] y)) (abs ([q] q))) (ap (abs ([q] q)) (abs ([q] q))) = rb.
