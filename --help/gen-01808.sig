peano : type.
nz : peano.
s : peano -> peano.
tag : peano -> type.
mk : {x : peano} tag x.
holds : {y} tag y -> type.
ok1 : holds _ (mk (s (s (s nz)))).
tree : type.
ff : tree -> tree.
mk2 : tree -> tree -> tree. node : tree -> peano -> tree.
bool : type.
mk3 : bool -> bool.
