peano : type.   %% comment
zero : peano. succ : peano -> peano.
vec : peano -> type.
vnil : vec zero.
vcons : peano -> vec N -> vec (succ N).
v : vec (succ (succ zero)) = vcons zero (vcons (succ zero) vnil).
w : vec (succ (succ (succ zero))) = vcons (succ zero) (vcons zero (vcons zero vnil)).
pad : {n : peano} vec n -> vec (succ n) = [n] [x1] vcons zero x1.
gv : vec (succ zero) = pad zero vnil.
tm : type.

abs : (tm -> tm) -> tm.

apply : tm -> tm -> tm.   %% comment
size : tm -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sz/l : ({x} size x (succ zero) -> size (F x) N) -> size (abs F) (succ N).
ex_t : tm = abs ([y] apply (abs ([q] q)) y).
ex : size ex_t (succ (succ (succ (succ zero)))) = sz/l ([y] [k] sa (sz/l ([q] [g] g)) k).
sz1 : size (abs ([y] apply (abs ([q] q)) y)) (succ (succ (succ (succ zero)))) = sz/l ([y] [k] sa (sz/l ([q] [g] g)) k).
