num : type. nz : num.
suc : num -> num.
one : num = suc (suc (suc (suc nz))).
dbl : num -> num = [v] suc (suc (suc v)).
add : num -> num -> num -> type.
pz : add nz N N.
add_s : add M1 N P -> add (suc M1) N (suc P). one+one : add nz (suc (suc nz)) (suc (suc nz)) = pz.
one+one2 : add nz (suc nz) (suc nz) = pz.

d : add nz (suc (suc (suc nz))) (dbl nz) = pz. twice : num -> num -> type.
twice/i : add N N M -> twice N M.
dd : twice (suc (suc nz)) (suc (suc (suc (suc nz)))) = twice/i (add_s (add_s pz)).
