peano : type.
nz : peano.
ns : peano -> peano.   %% comment
m : peano = ns (ns nz).
id : peano -> peano -> type. rf : id N N.
pf : id (ns (ns (ns nz))) (ns (ns (ns nz))) = rf.
is : peano -> type.
pc : is (ns nz). pq : is (ns nz) = pc.   %% comment
lab : peano -> type.
mk : {n} lab n.
use : {y} lab y -> type.
used : use _ (mk (ns nz)).
