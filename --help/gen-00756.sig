num : type.
nz : num.
ns : num -> num.
c : num = nz.
m : num = ns (ns (ns (ns nz))).
dbl : num -> num = [b] ns (ns (ns b)).
dbl2 : num -> num = [y] ns (ns y).
pl : num -> num -> num -> type.
pl_z : {n : num} pl nz n n.
pl/s : {m : num} {n : num} {p : num} pl m n p -> pl (ns m) n (ns p).
d : pl (dbl2 c) (ns nz) (ns (ns (ns nz))) = pl/s (ns nz) (ns nz) (ns (ns nz)) (pl/s _ _ _ (pl_z _)).
sum : pl (ns (ns (ns nz))) (ns c) m = pl/s (ns (ns nz)) (ns nz) (ns (ns (ns nz))) (pl/s _ _ _ (pl/s _ _ _ (pl_z (ns nz)))).
bool : type.
node : bool. leaf : bool.
g : bool -> num = [x] nz.
