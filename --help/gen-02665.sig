%% random signature, 18 declarations
num : type.
nz : num. suc : num -> num. two : num = nz.
three : num = suc (suc (suc nz)).
two2 : num = suc (suc (suc two)).
add : num -> num -> num -> type.
add_z : add nz N N.
ps : add M N P -> add (suc M) N (suc P).
der : add (suc (suc nz)) (suc (suc (suc nz))) (suc (suc (suc (suc (suc two))))) = ps (ps add_z).
twice : num -> num -> type.
di : add N N M -> twice N M.
d2 : twice nz nz = di add_z.
eq : num -> num -> type.
refl : eq N N.

e : eq (suc nz) (suc two) = refl.
q : eq nz nz = refl.
q2 : eq (suc (suc two)) (suc (suc nz)) = refl.
