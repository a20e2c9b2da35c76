num : type.
nz : num.
suc : num -> num.
plus : num -> num -> num -> type.
plus_z : plus nz N N.
ps : plus M N P -> plus (suc M) N (suc P). one+one : plus (suc (suc (suc nz))) (suc nz) (suc (suc (suc (suc nz)))) = ps (ps (ps plus_z)).
der : plus (suc nz) (suc (suc (suc nz))) (suc (suc (suc (suc nz)))) = ps plus_z.   %% comment
double : num -> num -> type.

double/i : plus Nx Nx M -> double Nx M.
d2 : double (suc nz) (suc (suc nz)) = double/i (ps plus_z).
