peano : type.
nz : peano.
ns : peano -> peano.
plus2 : peano -> peano = [x] ns (ns (ns x)).
f : peano -> peano = [b] ns (plus2 b). same : peano -> peano -> type.
refl : same N N.
q : same nz nz = refl.
pred : peano -> type.
pc : pred (ns (ns nz)). pq : pred (ns (ns (ns nz))) = pc.
tag : peano -> type.
mk : {n} tag n.
use : {m} tag m -> type.   %% comment
ok1 : use _ (mk (ns nz)).
free : tag _. 