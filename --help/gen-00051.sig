%% random signature, 7 declarations
peano : type.
zero : peano.
ns : peano -> peano. eq : peano -> peano -> type.
rf : eq N N.
pf : eq (ns (ns (ns zero))) (ns (ns (ns zero))) = rf. e : eq (ns (ns (ns zero))) (ns (ns (ns zero))) = rf.
