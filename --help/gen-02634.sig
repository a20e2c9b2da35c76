peano : type.
o : peano. suc : peano -> peano.
tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type. sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1). size/lam : ({x : tm} size x (suc o) -> size (F x) N) -> size (fn F) (suc N).
d : size (fn ([v] v)) (suc (suc o)) = size/lam ([v] [k] k).
ex : size (fn ([y] apply y y)) (suc (suc (suc o))) = size/lam ([y] [k] sz/a k k).
id : peano -> peano -> type.
refl : {n : peano} id n n.
q : id (suc (suc o)) (suc (suc o)) = refl _.
