peano : type. o : peano.
succ : peano -> peano.
two : peano = succ (succ (succ o)).
three : peano = succ (succ o).
dbl : peano -> peano = [b] succ (succ b).
id : peano -> peano -> type.
refl : {m : peano} id m m.
pf : id (succ two) (succ (succ (succ (succ o)))) = refl _.
q : id (succ (succ (succ o))) (succ three) = refl _.
pred : peano -> type.
isc : pred (dbl (succ o)).
pd : pred (succ three) = isc.

pred : peano -> type.
