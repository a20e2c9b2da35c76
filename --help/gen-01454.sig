peano : type.
z : peano.
suc : peano -> peano.
stream : cotype.
sc : peano -> stream -> stream.
b : stream = sc (suc z) b.
tl : stream -> stream = [w] sc z w.
hh : stream = tl hh.
omega : peano = suc omega.
