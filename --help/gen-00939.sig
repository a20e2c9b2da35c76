peano : type.
o : peano.
succ : peano -> peano.
k : peano = succ (succ o).
two : peano = k. add : peano -> peano = [a] succ a.
seq : cotype.
cons : peano -> seq -> seq.
odds : seq = cons o odds.
up : peano -> seq = [n] cons n (up (succ n)).
nats : seq = up o.
color : type.
tt : color -> color.
node : peano -> color -> color.
h : peano -> peano = [a] succ o.
k2 : color -> peano = [y] succ (h o).
f : peano -> color = [w : peano] h w.
