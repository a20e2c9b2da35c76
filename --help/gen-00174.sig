%% random signature, 8 declarations
num : type.
zero : num.   %% comment
ns : num -> num. pl : num -> num -> num -> type. pz : pl zero N N.
pl/s : pl M2 N P2 -> pl (ns M2) N (ns P2).
sum : pl (ns (ns (ns zero))) (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = pl/s (pl/s (pl/s pz)).
pf : pl (ns (ns (ns zero))) zero (ns (ns (ns zero))) = pl/s (pl/s (pl/s pz)).
