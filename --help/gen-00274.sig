peano : type.
nz : peano. ns : peano -> peano.
plus : peano -> peano -> peano -> type. pz : plus nz N N.
plus/s : plus M N P -> plus (ns M) N (ns P).
d : plus (ns (ns nz)) nz (ns (ns nz)) = plus/s (plus/s pz).
pf : plus nz nz nz = pz.
pf2 : plus (ns (ns nz)) (ns nz) (ns (ns (ns nz))) = plus/s (plus/s pz). impl : peano -> type.
wd : impl N = wd.

