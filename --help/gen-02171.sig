num : type.
nz : num. suc : num -> num.
add : num -> num -> num -> type.

add_z : add nz Nx Nx.
ps : add M' N P -> add (suc M') N (suc P).
one+one : add (suc (suc nz)) (suc nz) (suc (suc (suc nz))) = ps (ps add_z).
d : add nz (suc nz) (suc nz) = add_z.
dbl : num -> num -> type.
twice/i : add N1 N1 M' -> dbl N1 M'.
db : dbl (suc (suc nz)) (suc (suc (suc (suc nz)))) = twice/i (ps (ps add_z)).
f : num = nz.
f2 : num -> num = [y] suc y.
