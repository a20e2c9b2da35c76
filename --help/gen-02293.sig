nn : type. z : nn.

ns : nn -> nn.
add : nn -> nn -> nn -> type.
pz : add z N N.
ps : add M N P -> add (ns M) N (ns P).
d : add z (ns z) (ns z) = pz.   %% comment
sum : add (ns (ns z)) z (ns (ns z)) = ps (ps pz).
d2 : add (ns (ns z)) (ns z) (ns (ns (ns z))) = ps (ps pz).
dbl : nn -> nn -> type.
di : add N N M -> dbl N M.   %% comment
d2'2 : dbl (ns (ns z)) (ns (ns (ns (ns z)))) = di (ps (ps pz)). eq : nn -> nn -> type.
refl : eq N N.
pf : eq (ns (ns (ns z))) (ns (ns (ns z))) = refl.
tag : nn -> type.

lbl : {x} tag x.
chk : {y} tag y -> type.
hd : chk _ (lbl (ns (ns z))). 