peano : type
o : peano.
suc : peano -> peano.
seq : cotype.
cons : peano -> seq -> seq.
ones : seq = cons (suc (suc o)) (cons o odds).
odds : seq = ones2.
ones2 : seq = ones. iter : peano -> seq = [x] cons x (iter (suc x)).

from0 : seq = iter o.
tl : seq -> seq = [v] cons o v.
loop : seq = tl loop. 