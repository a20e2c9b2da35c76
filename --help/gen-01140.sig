%% random signature, 8 declarations
peano : type. zero : peano.
suc : peano -> peano.
same : peano -> peano -> type.
rf : same N N.
pf : same zero zero = rf.
e : same (suc (suc (suc zero))) (suc (suc (suc zero))) = rf.

q : same zero zero = rf.
