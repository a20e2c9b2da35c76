nn : type.
nz : nn.
succ : nn -> nn.
c : nn = nz.
v : nn -> type.
vn : v nz.
vc : nn -> v Nx -> v (succ Nx).
xs : v c = vn.
pair : v (succ (succ nz)) = vc (succ c) (vc c vn).
cat : v M' -> v N -> v P2 -> type.
cat/nil : cat vn V V.
cat/c : cat V W U -> cat (vc X V) W (vc X U).
ap : cat (vc nz vn) vn (vc nz vn) = cat/c cat/nil.   %% comment
eqv : v N -> v N -> type.
eqv/r : {n : nn} {w} eqv w w.
eq1 : eqv (vc (succ (succ nz)) vn) (vc (succ (succ nz)) vn) = eqv/r _ _.
