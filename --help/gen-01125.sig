peano : type. z : peano.
succ : peano -> peano.
m : peano = succ z. c : peano = succ (succ (succ (succ z))).
add : peano -> peano = [y] succ (succ (succ y)).
pl : peano -> peano -> peano -> type.
pz : {y : peano} pl z y y.

pl/s : {m : peano} {n : peano} {p : peano} pl m n p -> pl (succ m) n (succ p).
d : pl (add z) (succ (succ z)) (succ (succ (succ (succ m)))) = pl/s (succ (succ z)) (succ (succ z)) (succ (succ (succ (succ z)))) (pl/s _ _ _ (pl/s _ _ _ (pz _))).   %% comment
exp : type. lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).   %% comment
depth/lam : ({x : exp} depth x (succ z) -> depth (F x) N) -> depth (lam F) (succ N).
d2 : depth (lam ([v] lam ([w] v))) (add z) = depth/lam ([v] [h] depth/lam ([w] [g] h)). ex : depth (lam ([v] v)) (succ (succ (succ z))) = depth/lam ([v] [h] h).
beta : exp -> exp -> type.
beta/b : beta (ap (lam F) E) (F E).
b1 : beta (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
mark : peano -> type.   %% comment
lbl : {n : peano} mark n.
chk : {y} mark y -> type.
hd : chk _ (lbl (succ m)).
