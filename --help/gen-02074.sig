nn : type.
nz : nn.
ns : nn -> nn.
pl : nn -> nn -> nn -> type. pl_z : pl nz N N.

pl/s : pl M N P -> pl (ns M) N (ns P).
d : pl (ns nz) (ns nz) (ns (ns nz)) = pl/s pl_z.
dbl : nn -> nn -> type.
twice/i : pl N N M -> dbl N M.
d2 : dbl (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = twice/i (pl/s (pl/s (pl/s pl_z))).
vec : nn -> type.
vn : vec nz.
cons : {n : nn} nn -> vec n -> vec (ns n). w : vec (ns (ns nz)) = cons _ (ns (ns nz)) (cons _ nz vn).
xs : vec (ns (ns (ns (ns nz)))) = cons _ nz (cons _ (ns (ns nz)) (cons nz nz vn)).
eqv : {m : nn} vec m -> vec m -> type.
er : {n : nn} {v} eqv n v v.
ev : eqv (ns nz) (cons _ (ns (ns nz)) vn) (cons _ nz vn) = er _ _.
pad : {m : nn} vec m -> vec (ns m) = [m] [v] cons _ (ns (ns nz)) v.
gv : vec (ns nz) = pad nz vn.
mark : nn -> type.
lbl : {x} mark x. chk : {m} mark m -> type.
hd : chk _ (lbl (ns (ns (ns nz)))).
free : mark _.
