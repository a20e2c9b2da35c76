%% random signature, 18 declarations
peano : type.
o : peano.
suc : peano -> peano.
k : peano = suc (suc (suc o)).
one : peano = suc (suc (suc (suc o))).
inc : peano -> peano = [b] suc (suc (suc b)).
stream : cotype.
cons : peano -> stream -> stream.
st : stream = b.
b : stream = cons (suc (suc o)) st.
odds : stream = cons o odds.
odds2 : stream = cons o b2.
b2 : stream = odds2. up : peano -> stream = [m] cons m (up (suc m)).
from0 : stream = up o.
same : peano -> peano -> type.

same/refl : same N N. e : same o o = same/refl.
