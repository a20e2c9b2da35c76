num : type. nz : num. suc : num -> num.
k : num = suc (suc (suc (suc nz))).
one : num = suc (suc (suc nz)).
c : num = suc (suc nz).
pl : num -> num -> num -> type.
pl_z : pl nz N N.
pl/s : pl M N P -> pl (suc M) N (suc P).
pf : pl (suc nz) c (suc (suc (suc nz))) = pl/s pl_z.
der : pl (suc nz) c (suc c) = pl/s pl_z.
pf2 : pl (suc (suc (suc nz))) nz (suc c) = pl/s (pl/s (pl/s pl_z)).
