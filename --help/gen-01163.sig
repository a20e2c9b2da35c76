peano : type.
nz : peano.
s : peano -> peano.
tag : peano -> type.
lbl : {n} tag n.
use : {m} tag m -> type.
ok1 : use _ (lbl (s (s (s nz)))).
