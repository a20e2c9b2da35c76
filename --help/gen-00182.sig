%% random signature, 9 declarations
peano : type.
o : peano.
suc : peano -> peano.
lab : peano -> type.
lbl : {x : peano} lab x.
chk : {y} lab y -> type.
used : chk _ (lbl (suc (suc (suc o)))).
free : lab _.
f : peano = suc (suc (suc o)).
