%% random signature, 18 declarations
nat : type. nz : nat. suc : nat -> nat.
three : nat = suc (suc (suc nz)).
dbl : nat -> nat = [y] suc (suc (suc y)).
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/lam : ({y} sz y (suc nz) -> sz (F y) N) -> sz (abs F) (suc N).
idt : tm = abs ([v] ap (abs ([q] q)) v). d : sz idt (suc (suc (suc (suc nz)))) = sz/lam ([v] [k] sz/a (sz/lam ([q] [g] g)) k). mark : nat -> type.
lbl : {n : nat} mark n.
holds : {y} mark y -> type.
hd : holds _ (lbl (suc nz)). unsolved : mark _. 