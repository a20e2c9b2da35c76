%% random signature, 7 declarations
peano : type.
nz : peano.
suc : peano -> peano.   %% comment
same : peano -> peano -> type.
rf : same N N. q : same nz nz = rf.
pf : same (suc nz) (suc nz) = rf.
