peano : type.
zero : peano. suc : peano -> peano.
lab : peano -> type. lbl : {x} lab x. holds : {y} lab y -> type.
ok1 : holds _ (lbl (suc (suc zero))).
free : lab _.
