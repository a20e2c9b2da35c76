%% random signature, 8 declarations
num : type.
nz : num.
succ : num -> num.

pl : num -> num -> num -> type.

pz : pl nz N N.
pl/s : pl M N P -> pl (succ M) N (succ P).
pz : pl nz N N. sum : pl (succ (succ nz)) nz (succ (succ nz)) = pl/s (pl/s pz).
