num : type. nz : num.
suc : num -> num. k : num = suc (suc (suc nz)).
k2 : num = suc (suc (suc (suc nz))).
add : num -> num = [b] suc b.
pl : num -> num -> num -> type.
pl/z : pl nz N N.
ps : pl M N P -> pl (suc M) N (suc P).
der : pl nz (suc (suc nz)) (suc (suc nz)) = pl/z.
one+one : pl (suc (suc (suc nz))) (add nz) k2 = ps (ps (ps pl/z)).
dbl : num -> num -> type.
dbl/i : pl N N M -> dbl N M.
dd : dbl (add nz) (suc (suc nz)) = dbl/i (ps pl/z).
