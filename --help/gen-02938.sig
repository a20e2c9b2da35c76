%% random signature, 10 declarations
peano : type.
zero : peano.
ns : peano -> peano. three : peano = ns zero.
one : peano = ns zero. seq : cotype.
sc : peano -> seq -> seq.
evens : seq = sc (ns (ns zero)) evens.
pre : seq -> seq = [a] sc zero a. h : seq = pre h.
