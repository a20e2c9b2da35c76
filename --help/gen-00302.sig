peano : type.
z : peano.
succ : peano -> peano.
inc : peano -> peano = [a] succ (succ (succ a)).
f : peano -> peano = [a] succ (succ (succ a)).
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
sz/l : ({x : exp} depth x (succ z) -> depth (F x) N) -> depth (lam F) (succ N). ex_t : exp = lam ([v] lam ([w] v)).
sz1 : depth ex_t (succ (succ (succ z))) = sz/l ([v] [h] sz/l ([w] [g] h)).
sz1'2 : depth (lam ([v] lam ([w] v))) (succ (succ z)) = sz/l ([v] [h] sz/l ([w] [g] h)). h : peano -> peano = [a] a.
def : peano -> peano -> peano = [x] [x] z.
f2 : peano -> peano -> peano = [b] [y] succ (def z y).

