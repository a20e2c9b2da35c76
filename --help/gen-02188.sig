peano : type.
z : peano. suc : peano -> peano.
three : peano = suc (suc (suc (suc z))).
k : peano = suc (suc (suc z)).
two : peano = suc (suc z).
add : peano -> peano = [y] suc (suc (suc y)).
tag : peano -> type.
lbl : {n : peano} tag n.
use : {m} tag m -> type.
ok1 : use _ (lbl two).
f : peano = suc (suc (suc (suc z))).
k2 : peano -> peano -> peano = [x] [w] suc z.
