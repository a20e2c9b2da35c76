peano : type.
o : peano.
succ : peano -> peano.
three : peano = succ (succ (succ (succ o))).
three2 : peano = o.
same : peano -> peano -> type.
rf : {m : peano} same m m.

q : same (succ (succ (succ (succ o)))) (succ (succ (succ (succ three2)))) = rf (succ (succ (succ (succ o)))).
pred : peano -> type.
pp : pred three2.
pq : pred o = pp.
color : type.

ff : color -> color.
node : color -> color -> color.
node2 : peano -> color.

