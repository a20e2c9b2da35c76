%% random signature, 9 declarations
peano : type.
zero : peano.
succ : peano -> peano.
stream : cotype.
sc : peano -> stream -> stream.
a : stream = sc zero a.
a2 : stream = sc (succ (succ zero)) a2.
b : stream = sc (succ zero) zeros.
zeros : stream = b.
