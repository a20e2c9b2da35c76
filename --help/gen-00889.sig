peano : type.
o : peano.
succ : peano -> peano.
add : peano -> peano = [v] succ v.
add2 : peano -> peano = [v] succ (succ v).
exp : type. lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sl : ({x : exp} depth x (succ o) -> depth (F x) N) -> depth (lam F) (succ N). ex : depth (lam ([v] ap v v)) (succ (succ (succ o))) = sl ([v] [h] sa h h).
ex2 : depth (lam ([v] ap (lam ([q] q)) v)) (succ (succ (succ (succ o)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
same : peano -> peano -> type.   %% comment
same/refl : same N N.
eq1 : same (succ (succ o)) (succ (succ o)) = same/refl.
eq1'2 : same (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = same/refl.
pf : same (succ o) (succ o) = same/refl.
p : peano -> type.
pp : p o.
pd : p o = pp.
