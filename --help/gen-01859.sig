%% random signature, 10 declarations
peano : type.
z : peano.
suc : peano -> peano. seq : cotype.
sc : peano -> seq -> seq.
b : seq = a.
a : seq = sc (suc z) b2.
b2 : seq = ones.
ones : seq = sc (suc z) (sc z b).
kk : peano -> type -> type.
