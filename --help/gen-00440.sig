peano : type.
o : peano.   %% comment
s : peano -> peano.
c : peano = o.
m : peano = s o.
two : peano = o. plus2 : peano -> peano = [v] s v.
pl : peano -> peano -> peano -> type. pz : pl o N N.
pl/s : pl M N P2 -> pl (s M) N (s P2).
sum : pl (s m) (s c) (s (s (s c))) = pl/s (pl/s pz). stream : cotype.

cons : peano -> stream -> stream.
b : stream = cons (s c) b.
ones : stream = cons (s (s o)) a.
a : stream = ones.
from : peano -> stream = [n] from (s n).

pre : stream -> stream = [x] cons o x.
loop : stream = pre loop.
tag : peano -> type.
lbl : {x : peano} tag x.
use : {y} tag y -> type.   %% comment
used : use _ (lbl o).
hx : tag _.
