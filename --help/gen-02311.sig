num : type.
nz : num.
suc : num -> num.
add : num -> num -> num -> type.
pz : add nz N N.
ps : add M N P -> add (suc M) N (suc P).
sum : add (suc nz) (suc (suc (suc nz))) (suc (suc (suc (suc nz)))) = ps pz.
d : add (suc (suc nz)) nz (suc (suc nz)) = ps (ps pz).
der : add (suc (suc nz)) (suc nz) (suc (suc (suc nz))) = ps (ps (ps pz)).
double : num -> num -> type.
twice/i : add N N M -> double N M.
d2 : double (suc (suc nz)) (suc (suc (suc (suc nz)))) = twice/i (ps (ps pz)). eq : num -> num -> type.
rf : {n : num} eq n n.
e : eq (suc (suc (suc nz))) (suc (suc (suc nz))) = rf _.
pf : eq (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = rf _.
lab : num -> type.
tagged : {x} lab x.
holds : {y} lab y -> type.
ok1 : holds _ (tagged (suc (suc (suc nz)))).
rf : {n : num} eq n n.
hx : lab _.
