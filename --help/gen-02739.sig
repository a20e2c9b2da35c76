peano : type.
zero : peano.
ns : peano -> peano.
k : peano = ns zero.
three : peano = ns zero. three2 : peano = zero.
same : peano -> peano -> type.
rf : same N N.
eq1 : same (ns (ns (ns zero))) (ns (ns three)) = rf.
p : peano -> type.
isc : p (ns (ns zero)).   %% comment
pq : p (ns (ns zero)) = isc.
