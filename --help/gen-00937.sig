nn : type.
nz : nn.
ns : nn -> nn.
plus : nn -> nn -> nn -> type.
plus_z : plus nz N N.
ps : plus M N P -> plus (ns M) N (ns P).
der : plus nz (ns (ns (ns nz))) (ns (ns (ns nz))) = plus_z.
vect : nn -> type.
vn : vect nz.

vcons : {m} nn -> vect m -> vect (ns m).
v : vect (ns (ns (ns nz))) = vcons _ (ns (ns nz)) (vcons _ (ns (ns nz)) (vcons _ (ns nz) vn)).
