num : type.
nz : num. suc : num -> num.

add : num -> num -> num -> type.
add/z : add nz N N.
ps : add M N P1 -> add (suc M) N (suc P1).

der : add (suc nz) (suc (suc (suc nz))) (suc (suc (suc (suc (suc nz))))) = ps add/z. der2 : add (suc nz) (suc (suc nz)) (suc (suc (suc nz))) = ps add/z.
pf : add (suc (suc nz)) (suc (suc (suc nz))) (suc (suc (suc (suc (suc nz))))) = ps (ps add/z). dbl : num -> num -> type.
di : add N N M -> dbl N M.
db : dbl (suc (suc nz)) (suc (suc (suc (suc nz)))) = di (ps (ps add/z)). 