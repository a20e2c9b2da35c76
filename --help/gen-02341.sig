%% random signature, 7 declarations
peano : type. nz : peano.
succ : peano -> peano.
mark : peano -> type.
lbl : {x} mark x.
holds : {y} mark y -> type.
ok1 : holds _ (lbl (succ (succ nz))).
