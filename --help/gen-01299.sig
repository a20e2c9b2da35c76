peano : type.
zero : peano.
suc : peano -> peano.
two : peano = suc (suc zero).
m : peano = zero.
one : peano = suc (suc zero).
f : peano -> peano = [y] suc (suc y).
add : peano -> peano = [b] suc (suc (f b)).
add2 : peano -> peano -> peano -> type.   %% comment
pz : add2 zero N N.
ps : add2 M N P2 -> add2 (suc M) N (suc P2).
der : add2 zero (suc (suc (suc zero))) (suc two) = pz.
sum : add2 (suc one) (suc m) (suc (suc (suc (suc zero)))) = ps (ps (ps pz)) zero.
double : peano -> peano -> type.
di : add2 N N M -> double N M.
d2 : double (suc two) (suc (suc (suc (suc (suc (suc zero)))))) = di (ps (ps (ps pz))).
exp : type.
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type. sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
depth/lam : ({x} depth x (suc zero) -> depth (F x) N) -> depth (lam F) (suc N).
idt : exp = lam ([y] ap y y).
d : depth idt (suc (suc two)) = depth/lam ([y] [k] sa k k).
d3 : depth (lam ([y] ap (lam ([q] q)) y)) (suc (suc two)) = depth/lam ([y] [k] sa (depth/lam ([q] [g] g)) k).
d4 : depth (lam ([y] lam ([w] y))) (suc (suc (suc m))) = depth/lam ([y] [k] depth/lam ([w] [g] k)). whnf : exp -> exp -> type.
rb : whnf (ap (lam F) E) (F E).
b1 : whnf (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = rb.
id : peano -> peano -> type.
id/refl : {n : peano} id n n.
q : id (suc two) (suc (suc (suc zero))) = id/refl (suc (suc (suc zero))).
eq1 : id (suc (suc one)) (suc (suc (suc (suc zero)))) = id/refl _.
pf : id m m = id/refl _.
is : peano -> type.   %% comment
pc : is zero.
pq : is (suc m) = pc.
