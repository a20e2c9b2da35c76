peano : type.
o : peano. succ : peano -> peano.
add : peano -> peano = [a] succ (succ a).
tag : peano -> type.

lbl : {n} tag n.

chk : {y} tag y -> type.
ok1 : chk (succ (succ (succ o))) (lbl (succ (succ o))).
unsolved : tag _.
