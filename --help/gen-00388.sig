peano : type.
z : peano.

ns : peano -> peano. add : peano -> peano = [b] ns (ns (ns b)).
vec : peano -> type. vn : vec z.
cons : peano -> vec N -> vec (ns N). v : vec z = vn.
eql : {m : peano} vec m -> vec m -> type.
eql/refl : eql _ V V.
eq1 : eql (ns z) (cons (ns z) vn) (cons (ns z) vn) = eql/refl.
exp : type.
fn : (exp -> exp) -> exp.   %% comment
ap : exp -> exp -> exp.
size : exp -> peano -> type. sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
size/lam : ({y} size y (ns z) -> size (F y) N) -> size (fn F) (ns N).
ex : size (fn ([y] ap (fn ([q] q)) y)) (ns (ns (ns (ns z)))) = size/lam ([y] [k] sa (size/lam ([q] [g] g)) k).   %% comment
same : peano -> peano -> type.
refl : {m : peano} same m m.
e : same (ns z) (ns z) = refl _.
eq1'2 : same (ns (ns z)) (ns (ns z)) = refl (ns (ns z)).
