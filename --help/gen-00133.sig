%% random signature, 13 declarations
nn : type.
nz : nn.
ns : nn -> nn.
three : nn = ns nz.
k : nn = nz.
k2 : nn = ns (ns nz).
pl : nn -> nn -> nn -> type.
pz : pl nz N N.
pl/s : pl M1 N P -> pl (ns M1) N (ns P).
der : pl nz (ns k2) (ns (ns (ns k))) = pz.
dbl : nn -> nn -> type.
di : pl N N M1 -> dbl N M1. d2 : dbl (ns nz) (ns (ns nz)) = di (pl/s pz).
