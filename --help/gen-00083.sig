%% random signature, 17 declarations
nn : type.   %% comment
zero : nn.
suc : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : plus zero Nx Nx.
plus/s : plus M N P -> plus (suc M) N (suc P).
der : plus zero (suc zero) (suc zero) = pz.
d : plus (suc zero) (suc (suc (suc zero))) (suc (suc (suc (suc zero)))) = plus/s pz.
list : nn -> type.
vnil : list zero.
vcons : nn -> list N -> list (suc N).
xs : list (suc (suc (suc (suc zero)))) = vcons (suc zero) (vcons (suc zero) (vcons zero vnil)).
lab : nn -> type.
mk : {x} lab x.
chk : {m} lab m -> type.
used : chk (suc zero) (mk zero).
free : lab _.
