nn : type.
nz : nn.
suc : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : plus nz N N.
plus_s : plus M N P -> plus (suc M) N (suc P).
pf : plus (suc nz) (suc (suc (suc nz))) (suc (suc (suc (suc nz)))) = plus_s pz.

d : plus (suc (suc (suc nz))) (suc (suc nz)) (suc (suc (suc (suc (suc nz))))) = plus_s (plus_s (plus_s pz)).
one+one : plus nz nz nz = pz.
twice : nn -> nn -> type.

di : plus N N M -> twice N M.
db : twice (suc (suc (suc nz))) (suc (suc (suc (suc (suc (suc nz)))))) = di (plus_s (plus_s (plus_s pz))).
eq : nn -> nn -> type.

eq/refl : eq N N.
e : eq nz (suc (suc nz)) = eq/refl.
q : eq (suc (suc nz)) (suc (suc nz)) = eq/refl.   %% comment
