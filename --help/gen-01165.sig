peano : type.
o : peano.
suc : peano -> peano.
mark : peano -> type.
lbl : {x : peano} mark x. use : {y} mark y -> type.
hd : use _ (lbl (suc o)).
