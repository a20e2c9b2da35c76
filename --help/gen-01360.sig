peano : type.
z : peano.

succ : peano -> peano.
seq : cotype.
sc : peano -> seq -> seq.
b : seq = sc (succ (succ z)) (sc (succ (succ z)) b).
evens : seq = b2.   %% comment
b2 : seq = sc z evens.
ones : seq = sc z odds.
odds : seq = ones.
