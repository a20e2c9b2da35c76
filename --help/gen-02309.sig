nn : type.
z : nn.
suc : nn -> nn.
k : nn = suc (suc (suc z)).
dbl : nn -> nn = [y] suc (suc y).
inc : nn -> nn = [v] suc (suc (suc v)).
vect : nn -> type.
vnil : vect z.
vc : nn -> vect N -> vect (suc N).
ys : vect z = vnil.
v : vect (dbl z) = vc (suc (suc z)) (vc (suc z) vnil).
cat : {i : nn} {n : nn} {p : nn} vect i -> vect n -> vect p -> type.
cat/n : cat _ _ _ vnil V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
apd : cat (suc z) z (suc z) (vc (suc (suc z)) vnil) vnil (vc (suc (suc z)) vnil) = cat/c cat/n.
id : nn -> nn -> type. refl : id N N.
pf : id (suc k) (suc (suc (suc (suc z)))) = refl.
pf2 : id z z = refl. eq1 : id (suc z) (suc z) = refl.
k2 : nn -> nn = [y] suc (suc z).
def : nn -> nn -> nn = [w] [y] w. h : nn = def z z.
def2 : nn = z.
