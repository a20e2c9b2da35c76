%% random signature, 11 declarations
peano : type.
zero : peano.
succ : peano -> peano.
three : peano = succ zero.

c : peano = three.
k : peano = zero.
lab : peano -> type.
mk : {n : peano} lab n.
chk : {m} lab m -> type.

ok1 : chk _ (mk (succ zero)).
unsolved : lab _.
