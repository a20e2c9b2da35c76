peano : type.
nz : peano.
ns : peano -> peano.
two : peano = ns (ns nz).   %% comment
f : peano -> peano = [w] ns (ns w).
stream : cotype.   %% comment
cons : peano -> stream -> stream.
st : stream = st. f : peano -> peano = [w] ns (ns w).
st2 : stream = st3.
st3 : stream = cons (ns nz) evens.
evens : stream = st2.
evens2 : stream = cons (ns nz) (cons (ns (ns nz)) evens2).
up : peano -> stream = [n] up (ns n).
