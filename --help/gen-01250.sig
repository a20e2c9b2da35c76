%% random signature, 12 declarations
nn : type.
nz : nn.
suc : nn -> nn.
plus : nn -> nn -> nn -> type.
plus_z : plus nz N N.
ps : plus M N P2 -> plus (suc M) N (suc P2).
pf : plus (suc nz) (suc (suc (suc nz))) (suc (suc (suc (suc nz)))) = ps plus_z nz.

sum : plus (suc (suc nz)) nz (suc (suc nz)) = ps (ps plus_z). d : plus (suc (suc nz)) (suc (suc nz)) (suc (suc (suc (suc nz)))) = ps (ps plus_z).
double : nn -> nn -> type.
di : plus N N M' -> double N M'.
db : double (suc nz) (suc (suc nz)) = di (ps plus_z).
