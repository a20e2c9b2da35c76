peano : type.
z : peano.
suc : peano -> peano.
v : peano -> type.   %% comment
vn : v z.
cons : {m : peano} peano -> v m -> v (suc m).
ys : v z = vn.
