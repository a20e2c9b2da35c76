%% random signature, 12 declarations
peano : type.
nz : peano. suc : peano -> peano.
k : peano = suc (suc (suc nz)).

three : peano = suc (suc nz).
c : peano = nz. inc : peano -> peano = [v] suc (suc v). plus2 : peano -> peano = [x] suc (suc x).
mark : peano -> type.
mk : {n : peano} mark n.
chk : {m} mark m -> type.
used : chk _ (mk (suc (suc (suc nz)))).
