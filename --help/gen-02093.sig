peano : type.
zero : peano.
suc : peano -> peano. plus2 : peano -> peano = [x] suc (suc (suc x)).
add : peano -> peano = [a] suc (plus2 a).

exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sl : ({y : exp} size y (suc zero) -> size (F y) N) -> size (fn F) (suc N).
term1 : exp = fn ([y] apply (fn ([q] q)) y).
d : size term1 (suc (suc (suc (suc zero)))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).
ex : size (fn ([y] apply (fn ([q] q)) y)) (suc (suc (suc (suc zero)))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).
eq : peano -> peano -> type.
rf : {n : peano} eq n n.
e : eq zero zero = rf _.
eq1 : eq zero zero = rf _.
pred : peano -> type.
isc : pred zero.
pq : pred zero = isc.
color : type.
tt : peano -> color.
red : peano -> color.
g : peano = suc zero.
f : color = red (suc (suc (suc zero))).
