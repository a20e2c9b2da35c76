peano : type.
o : peano.
s : peano -> peano. v : peano -> type.
vn : v o.
cons : peano -> v N -> v (s N). v2 : v (s (s (s o))) = cons (s o) (cons o (cons (s (s o)) vn)).
xs : v (s (s (s o))) = cons (s (s o)) (cons (s (s o)) (cons o vn)). 