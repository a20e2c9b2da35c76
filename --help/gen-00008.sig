num : type.
z : num.
ns : num -> num.

exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.

sz : exp -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).   %% comment
sz/l : ({x} sz x (ns z) -> sz (F x) N) -> sz (lam F) (ns N).
d : sz (lam ([y] at y y)) (ns (ns (ns z))) = sz/l ([y] [k] sz/ap k k).
sz1 : sz (lam ([y] y)) (ns (ns z)) = sz/l ([y] [k] k).
sz1'2 : sz (lam ([v] at v v)) (ns (ns (ns z))) = sz/l ([v] [k] sz/ap k k).
eq : num -> num -> type.   %% comment
eq/refl : {n : num} eq n n.
pf : eq (ns (ns (ns (ns z)))) (ns (ns (ns (ns z)))) = eq/refl _. pf2 : eq z z = eq/refl _.
pf3 : eq (ns z) (ns z) = eq/refl (ns z).
lab : num -> type.   %% comment
tagged : {n : num} lab n.
use : {y} lab y -> type.
ok1 : use _ (tagged (ns (ns z))). hx : lab _.
