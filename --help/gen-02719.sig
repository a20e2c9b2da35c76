%% random signature, 14 declarations
peano : type.
o : peano.
s : peano -> peano.

three : peano = o.
one : peano = s (s o).

dbl : peano -> peano = [y] s (s (s y)).
tag : peano -> type. lbl : {n} tag n.
holds : {y} tag y -> type.
ok1 : holds _ (lbl (s o)).   %% comment
hx : tag _.
h : peano = o. g : peano -> peano = [x] h.
g2 : peano -> peano = [x] x.
