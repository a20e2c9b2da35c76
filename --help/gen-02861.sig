peano : type.
o : peano.
ns : peano -> peano.
plus : peano -> peano -> peano -> type.
plus_z : plus o N N.
ps : plus M N P -> plus (ns M) N (ns P).
d : plus (ns (ns (ns o))) o (ns (ns (ns o))) = ps (ps (ps plus_z)).
one+one : plus o o o = plus_z.
exp : type. lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
sz/l : ({x : exp} depth x (ns o) -> depth (F x) N) -> depth (lam F) (ns N).
ex_t : exp = lam ([y] ap y y).

d2 : depth ex_t (ns (ns (ns o))) = sz/l ([y] [h] sz/a h h).
term1 : exp = lam ([y] lam ([w] y)).
sz1 : depth term1 (ns (ns (ns o))) = sz/l ([y] [h] sz/l ([w] [g] h)).
d3 : depth (lam ([y] y)) (ns (ns o)) = sz/l ([y] [h] h).
