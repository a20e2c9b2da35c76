num : type. zero : num. succ : num -> num.
plus : num -> num -> num -> type.
plus/z : plus zero N N.
ps : plus M1 N P -> plus (succ M1) N (succ P).
d : plus (succ (succ zero)) (succ zero) (succ (succ (succ zero))) = ps (ps plus/z).
der : plus (succ (succ zero)) zero (succ (succ zero)) = ps plus/z.
d2 : plus (succ (succ (succ zero))) (succ (succ zero)) (succ (succ (succ (succ (succ zero))))) = ps (ps (ps plus/z)). dbl : num -> num -> type.
dbl/i : plus N N M -> dbl N M.
db : dbl zero zero = dbl/i plus/z.
vect : num -> type.
nil : vect zero.
cons : num -> vect Nx -> vect (succ Nx).

ys : vect zero = nil.
w : vect (succ (succ zero)) = cons (succ zero) (cons (succ zero) nil).
same : {m : num} vect m -> vect m -> type.

eqv/r : {n : num} {v} same n v v.
eq1 : same _ nil nil = eqv/r _ _.
push : {n : num} vect n -> vect (succ n) = [n] [v] cons zero v.
p1 : vect (succ zero) = push zero nil.
