num : type.
z : num.
ns : num -> num.
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).

depth/lam : ({y : exp} depth y (ns z) -> depth (F y) N) -> depth (fn F) (ns N).
sz1 : depth (fn ([y] y)) (ns (ns z)) = depth/lam ([y] [k] k).
id : num -> num -> type.
refl : {n : num} id n n.
pf : id (ns z) (ns z) = refl _.
e : id (ns z) (ns z) = refl _.
