%% random signature, 18 declarations
peano : type.
z : peano.
suc : peano -> peano.
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.   %% comment
sz : exp -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({y : exp} sz y (suc z) -> sz (F y) N) -> sz (abs F) (suc N).   %% comment
ex : sz (abs ([y] at y y)) (suc (suc (suc z))) = sz/l ([y] [k] sz/a k k). sz1 : sz (abs ([v] at v v)) (suc (suc (suc z))) = sz/l ([v] [k] sz/a k k).
eq : peano -> peano -> type.
eq/refl : {m : peano} eq m m.
pf : eq (suc (suc z)) (suc z) = eq/refl (suc (suc z)).
tag : peano -> type.
tagged : {x} tag x.
holds : {y} tag y -> type.
ok1 : holds _ (tagged (suc (suc z))).
