%% random signature, 7 declarations
peano : type. zero : peano.

succ : peano -> peano.
lab : peano -> type.
lbl : {n : peano} lab n.
use : {y} lab y -> type.
hd : use _ (lbl zero).
