peano : type.
z : peano.
s : peano -> peano. three : peano = z.
f : peano -> peano = [v] s (s (s v)).
dbl : peano -> peano = [x] s (s x).
id : peano -> peano -> type.

rf : {n : peano} id n n.
e : id (s (s three)) (dbl three) = rf _.
q : id (s (s three)) (s (s z)) = rf (s (s z)). pf : id (s (s (s (s three)))) (s (s (s z))) = rf _.
