%% random signature, 16 declarations
peano : type.
z : peano.
suc : peano -> peano.

three : peano = suc (suc (suc z)).

add : peano -> peano = [v] suc (suc v). id : peano -> peano -> type.
refl : id N N.
eq1 : id (suc z) (suc z) = refl.
eq1'2 : id (suc z) (suc z) = refl.
pred : peano -> type.
isc : pred three.
pq : pred three = isc.

def : peano -> peano -> peano = [b] [y] z.
f : peano -> peano = [w] z.
g : peano = f z.

f2 : peano -> peano = [y] g.
