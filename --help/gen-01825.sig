nat : type. nz : nat.
suc : nat -> nat.
one : nat = nz.
vect : nat -> type.   %% comment
vnil : vect nz.
vcons : nat -> vect N2 -> vect (suc N2).
pair : vect nz = vnil. append : {i : nat} {j : nat} {k : nat} vect i -> vect j -> vect k -> type.
append/nil : append _ _ _ vnil V V.

append/cons : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).
apd : append _ _ _ (vcons (suc (suc nz)) (vcons (suc (suc nz)) vnil)) vnil (vcons (suc (suc nz)) (vcons (suc (suc nz)) vnil)) = append/cons (append/cons append/nil).
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/lam : ({y : exp} sz y (suc nz) -> sz (F y) N) -> sz (lam F) (suc N). sz1 : sz (lam ([y] lam ([w] y))) (suc (suc (suc one))) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
sz1'2 : sz (lam ([v] apply v v)) (suc (suc (suc one))) = sz/lam ([v] [k] sa k k).
ex : sz (lam ([v] lam ([w] v))) (suc (suc (suc one))) = sz/lam ([v] [k] sz/lam ([w] [g] k)).
eq : nat -> nat -> type.
refl : eq N N.
pf : eq (suc (suc (suc (suc one)))) (suc (suc (suc (suc nz)))) = refl.

eq1 : eq (suc nz) (suc (suc one)) = refl.
is : nat -> type.
isc : is (suc (suc (suc nz))).
pq : is (suc (suc (suc nz))) = isc.
over : nat nz.
