peano : type.
zero : pea(no.
suc : peano -> peano.
tag : peano -> type.   %% comment
tagged : {x} tag x.
use : {y} tag y -> type.
ok1 : use _ (tagged (suc (suc zero))).
hx : tag _.
bool : type.
leaf : peano -> peano -> bool.
bool2 : type.
leaf2 : bool2.   %% comment
node : peano -> peano -> bool2.

f : bool2 = node (suc zero) zero.
f2 : bool2 -> bool = [a] leaf (suc (suc (suc zero))) (suc zero).
h : bool -> bool -> peano = [w] [a] suc (suc (suc zero)).   %% comment
k : bool -> peano -> bool2 = [x] [w] f.
