peano : type.
nz : peano.
succ : peano -> peano.
stream : cotype.
cons : peano -> stream -> stream.
odds : stream = cons nz (cons (succ (succ nz)) st). st : stream = cons (succ (succ nz)) b.
b : stream = cons (succ (succ nz)) odds.
a : stream = cons (succ nz) a.
