%% random signature, 13 declarations
peano : type.
z : peano.
ns : peano -> peano.
id : peano -> peano -> type.
rf : id N N.

q : id z z = rf.
eq1 : id (ns z) (ns z) = rf.
pf : id (ns (ns (ns (ns z)))) (ns (ns (ns z))) = rf.
lab : peano -> type.
lbl : {x : peano} lab x.
use : {y} lab y -> type.
use : {y} lab y -> type.
ok1 : use (ns z) (lbl z).
