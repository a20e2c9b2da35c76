peano : type.
zero : peano.
suc : peano -> peano.
exp : type.

abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).   %% comment
sl : ({y : exp} sz y (suc zero) -> sz (F y) N) -> sz (abs F) (suc N).
sz1 : sz (abs ([v] apply v v)) (suc (suc (suc zero))) = sl ([v] [k] sz/ap k k).
ex : sz (abs ([v] apply (abs ([q] q)) v)) (suc (suc (suc zero))) = sl ([v] [k] sz/ap (sl ([q] [g] g)) k).
eq : peano -> peano -> type.

refl : eq N N.
pf : eq zero zero = refl.
mark : peano -> type.
lbl : {n} mark n.
holds : {m} mark m -> type.
hd : holds _ (lbl zero).
