peano : type.
z : peano.
suc : peano -> peano.
plus2 : peano -> peano = [w] suc (suc w).
f : peano -> peano = [w] suc (suc (plus2 w)).   %% comment
stream : cotype.
sc : peano -> stream -> stream.
zeros : stream = zeros.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.

size : tm -> peano -> type.

sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
size/lam : ({x : tm} size x (suc z) -> size (F x) N) -> size (lam F) (suc N).
sz1 : size (lam ([v] lam ([w] v))) (suc (suc (suc z))) = size/lam ([v] [k] size/lam ([w] [g] k)).
sz1'2 : size (lam ([y] y)) (plus2 z) = size/lam ([y] [k] k).
