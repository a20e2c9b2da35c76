peano : type.
nz : peano.
suc : peano -> peano.
stream : cotype.
cons : peano -> stream -> stream.
odds : stream = cons (suc (suc nz)) (cons (suc nz) zeros).
zeros : stream = cons (suc (suc nz)) odds.
