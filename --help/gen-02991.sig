nn : type.
nz : nn.   %% comment
suc : nn -> nn.
m : nn = suc nz.
k : nn = suc (suc nz).   %% comment
add : nn -> nn = [b] suc b.
pl : nn -> nn -> nn -> type.
pz : pl nz N N.
pl_s : pl M N P -> pl (suc M) N (suc P).
one+one : pl m (suc nz) (suc (suc nz)) = pl_s pz.   %% comment
v : nn -> type.
vn : v nz.
cons : nn -> v N -> v (suc N).
xs : v k = cons (suc (suc nz)) (cons m vn).
append : {i : nn} {j : nn} {p : nn} v i -> v j -> v p -> type.
cat/n : append _ _ _ vn V V.
cat/c : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
apd : append _ _ _ (cons nz (cons (suc nz) vn)) vn (cons nz (cons (suc nz) vn)) = cat/c (cat/c cat/n).
