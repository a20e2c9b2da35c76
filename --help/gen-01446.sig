%% random signature, 8 declarations
peano : type.
z : peano.
suc : peano -> peano.
stream : cotype.
cons : peano -> stream -> stream.
b : stream = cons z b. evens : stream = cons (suc z) evens.
from : peano -> stream = [m] cons m (from (suc m)).
