peano : type.
o : peano.
suc : peano -> peano.
k : peano = suc (suc o).   %% comment
inc : peano -> peano = [y] suc y.
def : peano -> peano = [x] suc (suc o).
g : peano = def (def o).
f : peano -> peano = [a] a.   %% comment
