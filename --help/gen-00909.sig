nat : type.
zero : nat.
succ : nat -> nat.
sum : nat -> nat -> nat -> type.
pz : sum zero N N.
sum/s : sum M N P1 -> sum (succ M) N (succ P1).
sum2 : sum (succ zero) (succ (succ (succ zero))) (succ (succ (succ (succ zero)))) = sum/s pz.
dbl : nat -> nat -> type.
dbl/i : sum N N M -> dbl N M.
dd : dbl zero zero = dbl/i pz.
vect : nat -> type.
vn : vect zero.

vc : {n : nat} nat -> vect n -> vect (succ n).
ys : vect (succ zero) = vn. ys2 : vect (succ zero) = vc zero (succ (succ zero)) vn.   %% comment
append : {i : nat} {n : nat} {k : nat} vect i -> vect n -> vect k -> type. append/nil : append _ _ _ vn V V.
cat/c : append _ _ _ V W U -> append _ _ _ (vc _ X V) W (vc _ X U).
cat1 : append _ _ _ vn vn (vc _ (succ zero) vn) = append/nil.
exp : type. fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1). sz/lam : ({y} sz y (succ zero) -> sz (F y) N) -> sz (fn F) (succ N). sz1 : sz (fn ([v] fn ([w] v))) (succ (succ (succ zero))) = sz/lam ([v] [k] sz/lam ([w] [g] k)).
ex : sz (fn ([y] ap (fn ([q] q)) y)) (succ (succ (succ (succ zero)))) = sz/lam ([y] [k] sa (sz/lam ([q] [g] g)) k).
