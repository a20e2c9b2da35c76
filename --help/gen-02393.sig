peano : type.
zero : peano.
ns : peano -> peano. seq : cotype.
sc : peano -> seq -> seq.
b : seq = b2.
b2 : seq = sc (ns zero) odds.
odds : seq = sc zero (sc (ns (ns zero)) odds2).
odds2 : seq = sc zero b.
from : peano -> seq = [n] sc n (from (ns n)).
id : peano -> peano -> type.
refl : id N N.
pf : id zero zero = refl.
