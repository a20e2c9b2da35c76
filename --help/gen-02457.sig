%% random signature, 19 declarations
num : type.
nz : num.
suc : num -> num.
inc : num -> num = [b] suc (suc (suc b)).
dbl : num -> num = [x] suc (suc (suc (inc x))).
pl : num -> num -> num -> type.
pz : pl nz N N.
pl_s : pl M N P -> pl (suc M) N (suc P).
d : pl (suc nz) (suc (suc nz)) (inc nz) = pl_s pz.
der : pl (suc (suc (suc nz))) (suc nz) (suc (suc (suc (suc nz)))) = pl_s (pl_s (pl_s pz)).
sum : pl (inc nz) (suc nz) (inc (suc nz)) = pl_s (pl_s (pl_s pz)).
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.   %% comment
sz : term -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sz/l : ({x} sz x (suc nz) -> sz (F x) N) -> sz (abs F) (suc N).
d2 : sz (abs ([y] apply y y)) (suc (suc (suc nz))) = sz/l ([y] [h] sa h h). ex : sz (abs ([y] apply (abs ([q] q)) y)) (suc (suc (suc (suc nz)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
