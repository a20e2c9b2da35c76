%% random signature, 13 declarations
peano : type.
z : peano.
s : peano -> peano.
v : peano -> type.
vn : v z.
cons : peano -> v N -> v (s N).
pair : v z = vn.
w : v z = vn.
same : {m : peano} v m -> v m -> type. er : {n : peano} {x1} same n x1 x1.
e : same z vn vn = er _ _.
grow : {n : peano} v n { v (s n) = [n] [y1] cons (s z) y1.
p1 : v (s z) = grow z vn.
