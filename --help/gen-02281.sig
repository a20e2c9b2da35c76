nn : type.
zero : nn.
succ : nn -> nn.
c : nn = succ (succ zero).
one : nn = succ (succ c).
one2 : nn = one.
vec : nn -> type. vnil : vec zero.
cons : nn -> vec N -> vec (succ N).
w : vec (succ (succ zero)) = cons zero (cons c vnil).
ys : vec (succ (succ zero)) = cons (succ (succ zero)) (cons (succ (succ zero)) vnil).
same : {n : nn} vec n -> vec n -> type.
eqv/r : {n : nn} {v} same n v v.

e : same (succ (succ zero)) (cons zero (cons zero vnil)) (cons zero (cons zero vnil)) = eqv/r _ _.
id : nn -> nn -> type.
id/refl : {n : nn} id n n.
pf : id zero zero = id/refl zero.
pf2 : id zero zero = id/refl _.
