%% random signature, 17 declarations
peano : type.
o : peano.
suc : peano -> peano.
c : peano = suc (suc (suc (suc o))).
c2 : peano = c.
dbl : peano -> peano = [b] suc (suc (suc b)). dbl2 : peano -> peano = [b] suc (suc (suc b)).
colist : cotype.
scons : peano -> colist -> colist.
zeros : colist = scons o b. b : colist = scons (suc o) zeros.
wrap : colist -> colist = [w] scons o w.
hh : colist = wrap hh.
def : peano -> peano -> peano = [y] [a] suc y.
k : peano = def o o.
h : peano = suc (def o k). def2 : peano -> peano = [x] k.
