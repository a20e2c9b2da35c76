%% random signature, 12 declarations
num : type. z : num.
ns : num -> num.
stream : cotype.
sc : num -> stream -> stream.
b : stream = sc (ns z) (sc (ns z) b).

a : stream = sc (ns (ns z)) odds. odds : stream = b2.
b2 : stream = a.
evens : stream = evens2.
evens2 : stream = sc z evens.
from : num -> stream = [n] sc n (from (ns n)).
