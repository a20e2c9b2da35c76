nn : type.
nz : nn.
s : nn -> nn.
v : nn -> type.
vn : v nz.
vcons : nn -> v N' -> v (s N').
ys : v (s nz) = vcons nz vn.
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> nn -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
size/lam : ({y} size y (s nz) -> size (F y) N) -> size (lam F) (s N). ex_t : exp = lam ([y] apply y y).
d : size ex_t (s (s (s nz))) = size/lam ([y] [k] size/ap k k).
sz1 : size (lam ([y] y)) (s (s nz)) = size/lam ([y] [k] k).
d2 : size (lam ([y] apply y y)) (s (s (s nz))) = size/lam ([y] [k] size/ap k k).
tag : nn -> type.
mk : {x : nn} tag x.
use : {y} tag y -> type.
ok1 : use _ (mk (s nz)).
hx : tag _.   %% comment
vd : nn -> type.
impl2 : vd N = impl2.

