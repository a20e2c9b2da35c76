nat : type.
nz : nat.
suc : nat -> nat.
three : nat = suc (suc (suc (suc nz))).
one : nat = suc (suc (suc nz)).
str : cotype.
sc : nat -> str -> str.
st : str = sc (suc (suc nz)) (sc (suc nz) st).
ones : str = ones2.
ones2 : str = b.
b : str = sc (suc (suc nz)) ones3.
ones3 : str = sc (suc (suc nz)) ones.
ones4 : str = sc (suc (suc nz)) (sc (suc (suc nz)) ones5).
ones5 : str = sc (suc nz) (sc nz ones6).

ones6 : str = ones7.
ones7 : str = ones4.
iter : nat -> str = [n] iter (suc n).
tl : str -> str = [v] sc nz v.
h : str = tl h.
bad : nat = suc bad.   %% comment
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sz/l : ({y : exp} size y (suc nz) -> size (F y) N) -> size (lam F) (suc N).
d : size (lam ([v] v)) (suc (suc nz)) = sz/l ([v] [k] k).
ex : size (lam ([v] v)) (suc (suc nz)) = sz/l ([v] [k] k).
beta : exp -> exp -> type.
rb : beta (apply (lam F) E) (F E).
rd : beta (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = rb.
