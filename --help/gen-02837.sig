peano : type.   %% comment
o : peano.
ns : peano -> peano.
stream : cotype.
cons : peano -> stream -> stream.
zeros : stream = cons (ns o) (cons o zeros).
