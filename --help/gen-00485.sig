nat : type.
z : nat.
ns : nat -> nat.
one : nat = ns (ns (ns (ns z))). list : nat -> type. vn : list z.
vcons : nat -> list N' -> list (ns N').
ys : list z = vn.
v : list z = vn.
grow : {n : nat} list n -> list (ns n) = [n] [w] vcons (ns z) w.
pushed : list (ns z) = grow z vn.   %% comment
exp : type.
fn : (exp -> exp) -> exp.

ap : exp -> exp -> exp.
size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
size/lam : ({y} size y (ns z) -> size (F y) N) -> size (fn F) (ns N).
sz1 : size (fn ([y] y)) (ns (ns z)) = size/lam ([y] [k] k).
lab : nat -> type. lbl : {x : nat} lab x.
chk : {y} lab y -> type.
used : chk _ (lbl (ns (ns z))).   %% comment
