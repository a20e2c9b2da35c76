%% random signature, 20 declarations
peano : type.   %% comment
nz : peano.
ns : peano -> peano.
colist : cotype.
cons : peano -> colist -> colist. b : colist = zeros.
zeros : colist = cons (ns nz) b.   %% comment
zeros2 : colist = cons nz ones.
ones : colist = cons nz b2.

b2 : colist = ones2.
ones2 : colist = zeros2.
same : peano -> peano -> type.
rf : same N N.

eq1 : same (ns (ns nz)) (ns (ns nz)) = rf.

e : same (ns nz) (ns nz) = rf.
pf : same (ns (ns (ns nz))) (ns (ns (ns nz))) = rf. lab : peano -> type.
tagged : {x : peano} lab x. holds : {y} lab y -> type.   %% comment
hd : holds _ (tagged (ns (ns nz))).
