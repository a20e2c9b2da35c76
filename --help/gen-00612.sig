%% random signature, 9 declarations
peano : type.   %% comment
o : peano. suc : peano -> peano.
two : peano = suc (suc (suc (suc o))).
k : peano = o.

inc : peano -> peano = [a] suc (suc a).
id : peano -> peano -> type.
rf : id N N.
pf : id (suc (suc (suc o))) (suc (suc (suc k))) = rf.
