%% random signature, 19 declarations
peano : type.

z : peano.
suc : peano -> peano.
k : peano = suc (suc (suc (suc z))).
plus2 : peano -> peano = [a] suc (suc a).
add : peano -> peano = [w] suc w.
stream : cotype.
cons : peano -> stream -> stream.
b : stream = cons z b. zeros : stream = cons (suc z) zeros.
eq : peano -> peano -> type.
rf : {m : peano} eq m m.
q : eq (suc (suc (suc z))) (suc (suc (suc z))) = rf _.
eq1 : eq (suc (suc (suc z))) (suc (suc (suc z))) = rf (suc (suc (suc z))).
lab : peano -> type.
lbl : {x} lab x.

use : {y} lab y -> type. used : use _ (lbl (suc (suc z))).
free : lab _.
