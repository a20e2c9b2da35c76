peano : type.
o : peano.
s : peano -> peano.
add : peano -> peano = [y] s y.
id : peano -> peano -> type.
refl : id N N. e : id (s (s (s (s o)))) (s (s (s (s o)))) = refl. e2 : id (s (s o)) (add (s o)) = refl.
eq1 : id o o = refl.
eq1 : id o o = refl.
pred : peano -> type.
pc : pred (s (s (s o))).
pq : pred (s (s (s o))) = pc.
