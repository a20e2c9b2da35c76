nn : type.
nz : nn.
suc : nn -> nn.
m : nn = suc (suc (suc (suc nz))).
k : nn = suc nz.
f : nn -> nn = [b] suc (suc (suc b)).
f2 : nn -> nn = [w] suc (suc w). vec : nn -> type.
vn : vec nz. cons : nn -> vec N -> vec (suc N).
xs : vec (suc (suc k)) = cons nz (cons (suc nz) (cons k vn)). app : {i : nn} {j : nn} {p : nn} vec i -> vec j -> vec p -> type.
app/nil : app nz N N vn V V.
cat/c : app M N P V W U -> app (suc M) N (suc P) (cons X V) W (cons X U).
cat1 : app _ _ _ (cons (suc nz) (cons (suc (suc nz)) vn)) vn (cons (suc nz) (cons (suc (suc nz)) vn)) = cat/c (cat/c app/nil).
eqv : {n : nn} vec n -> vec n -> type.
er : eqv _ V V. eq1 : eqv k (cons (suc nz) vn) (cons (suc nz) vn) = er.
