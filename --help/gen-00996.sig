peano : type.
nz : peano.
s : peano -> peano.
mark : peano -> type.
mk : {x} mark x.
holds : {y} mark y -> type.
ok1 : holds _ (mk (s (s (s nz)))).
