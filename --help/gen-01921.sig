peano : type.
nz : peano.
s : peano -> peano. three : peano = nz.
m : peano = s three.
one : peano = s (s (s m)).
stream : cotype.
cons : peano -> stream -> stream.
odds : stream = cons three odds. up : peano -> stream = [x] cons x (up (s x)).
pre : stream -> stream = [w] cons nz w.

hh : stream = pre hh.
