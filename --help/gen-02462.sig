peano : type.
nz : peano.
suc : peano -> peano.
two : peano = suc nz.
inc : peano -> peano = [w] suc w.
inc2 : peano -> peano = [a] suc (inc a).
plus : peano -> peano -> peano -> type.
plus/z : plus nz Nx Nx.
plus/s : plus M N P -> plus (suc M) N (suc P).
pf : plus nz (suc (suc two)) (suc (suc (suc nz))) = plus/z.
d : plus (suc (suc two)) nz (suc (suc two)) = plus/s (plus/s (plus/s plus/z)).   %% comment
