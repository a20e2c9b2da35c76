%% random signature, 10 declarations
peano : type.
z : peano.
succ : peano -> peano.
seq : cotype.
cons : peano -> seq -> seq.
a : seq = cons (succ (succ z)) a2.
a2 : seq = cons (succ z) a.
b : seq = cons z b. pre : seq -> seq = [x(] cons z x.
h : seq = pre h.
