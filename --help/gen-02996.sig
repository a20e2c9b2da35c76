%% random signature, 13 declarations
peano : type.
z : peano.
ns : peano -> peano.
k : peano = ns (ns (ns z)).
plus : peano -> peano -> peano -> type.
pz : plus z N N.
plus_s : plus M N P -> plus (ns M) N (ns P).
pf : plus (ns (ns (ns z))) k (ns (ns (ns k))) = plus_s (plus_s (plus_s pz)).
pf2 : plus (ns (ns z)) (ns (ns z)) (ns (ns (ns (ns z)))) = plus_s (plus_s pz). one+one : plus k (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = plus_s (plus_s (plus_s pz)).
dbl : peano -> peano -> type.
dbl/i : plus N N M -> dbl N M.
d2 : dbl z z = dbl/i pz.
