peano : type.
z : peano.
suc : peano -> peano.
tm : type.
lam : (tm -> tm) -> tm.

ap : tm -> tm -> tm.
size : tm -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).   %% comment
sz/l : ({x : tm} size x (suc z) -> size (F x) N) -> size (lam F) (suc N).
ex : size (lam ([v] ap (lam ([q] q)) v)) (suc (suc (suc (suc z)))) = sz/l ([v] [k] sa (sz/l ([q] [g] g)) k).
d : size (lam ([y] y)) (suc (suc z)) = sz/l ([y] [k] k).
same : peano -> peano -> type.
same/refl : same N N. e : same (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = same/refl. q : same (suc (suc (suc z))) (suc (suc (suc z))) = same/refl.   %% comment
e2 : same (suc (suc (suc z))) (suc (suc (suc z))) = same/refl.
mark : peano -> type.
lbl : {n} mark n.
chk : {y} mark y -> type.
hd : chk _ (lbl (suc (suc z))).
