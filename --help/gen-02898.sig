%% random signature, 16 declarations
peano : type.
nz : peano.
ns : peano -> peano.
sum : peano -> peano -> peano -> type.
pz : sum nz N N.

sum/s : sum M N P -> sum (ns M) N (ns P).
sum2 : sum (ns (ns (ns nz))) nz (ns (ns (ns nz))) = sum/s (sum/s (sum/s pz)).
der : sum nz (ns (ns (ns nz))) (ns (ns (ns nz))) = pz.
dbl : peano -> peano -> type.
dbl/i : sum N N M1 -> dbl N M1. db : dbl (ns (ns nz)) (ns (ns (ns (ns nz)))) = dbl/i (sum/s (sum/s pz)).
same : peano -> peano -> type.
same/refl : {n : peano} same n n.
e : same (ns (ns (ns (ns nz)))) (ns (ns (ns (ns nz)))) = same/refl (ns (ns (ns (ns nz)))). pf : same (ns (ns nz)) (ns (ns nz)) = same/refl _.
q : same nz nz = same/refl nz.
