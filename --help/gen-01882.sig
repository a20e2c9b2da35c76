nat : type.
nz : nat. suc : nat -> nat.
list : nat -> type.
vnil : list nz.
cons : nat -> list N -> list (suc N).
xs : list (suc (suc (suc nz))) = cons (suc nz) (cons nz (cons (suc nz) vnil)).
app : list M -> list N -> list P -> type.

an : app vnil V V.
ac : app V W U -> app (cons X V) W (cons X U).

ap : app vnil (cons nz vnil) (cons nz vnil) = an.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/lam : ({y : tm} sz y (suc nz) -> sz (F y) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([v] v)) (suc (suc nz)) = sz/lam ([v] [k] k).
sz1'2 : sz (fn ([v] fn ([w] v))) (suc (suc (suc nz))) = sz/lam ([v] [k] sz/lam ([w] [g] k)).
same : nat -> nat -> type.

refl : {m : nat} same m m.
pf : same nz nz = refl _.
q : same (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = refl _.
eq1 : same (suc (suc (suc nz))) (suc (suc (suc nz))) = refl _.   %% comment
