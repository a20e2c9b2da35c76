%% random signature, 16 declarations
nat : type. o : nat.
suc : nat -> nat.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/l : ({y : exp} sz y (suc o) -> sz (F y) N) -> sz (abs F) (suc N).
d : sz (abs ([v] abs ([w] v))) (suc (suc (suc o))) = sz/l ([v] [k] sz/l ([w] [g] k)).
d2 : sz (abs ([y] apply (abs ([q] q)) y)) (suc (suc (suc (suc o)))) = sz/l ([y] [k] sz/a (sz/l ([q] [g] g)) k).
d3 : sz (abs ([v] v)) (suc (suc o)) = sz/l ([v] [k] k).
same : nat -> nat -> type.
refl : {m : nat} same m m.
q : same (suc (suc (suc o))) (suc (suc (suc o))) = refl (suc (suc (suc o))).
pf : same (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = refl _.
