peano : type.
zero : peano.
succ : peano -> peano. v : peano -> type.

vn : v zero.
cons : peano -> v N1 -> v (succ N1).
ys : v (succ (succ (succ zero))) = cons (succ (succ zero)) (cons (succ (succ zero)) (cons zero vn)).
v2 : v (succ (succ (succ zero))) = cons (succ (succ zero)) (cons (succ zero) (cons zero vn)).
