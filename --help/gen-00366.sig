num : type.
zero : num. ns : num -> num.
c : num = ns zero.

two : num = ns (ns c).
vec : num -> type.
vn : vec zero.
cons : num -> vec N -> vec (ns N).
xs : vec zero = vn.
exp : type.
lam : (exp -> exp) -> exp. ap : exp -> exp -> exp.
depth : exp -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
sz/l : ({x} depth x (ns zero) -> depth (F x) N) -> depth (lam F) (ns N).

ex_t : exp = lam ([v] ap v v).   %% comment
ex : depth ex_t (ns (ns (ns zero))) = sz/l ([v] [h] sa h h).
d : depth (lam ([v] ap v v)) two = sz/l ([v] [h] sa h h).

ex2 : depth (lam ([v] ap (lam ([q] q)) v)) (ns (ns (ns c))) = sz/l ([v] [h] sa (sz/l ([q] [g] g)) h). 