%% random signature, 15 declarations
peano : type.

nz : peano.
s : peano -> peano.

one : peano = nz.
f : peano -> peano = [b] s b.
inc : peano -> peano = [b] s (s (f b)).
str : cotype.
cons : peano -> str -> str.
zeros : str = cons (s (s one)) evens.
evens : str = cons (s (s one)) zeros.
from : peano -> str = [m] from (s m).
all : str = from nz.
id : peano -> peano -> type.
refl : {n : peano} id n n.
pf : id (s one) (s nz) = refl _.
