%% random signature, 24 declarations
peano : type.
zero : peano. succ : peano -> peano.
list : peano -> type.   %% comment
nil : list zero.
vc : {n : peano} peano -> list n -> list (succ n).   %% comment
xs : list (succ (succ (succ zero))) = vc (succ (succ zero)) (succ zero) (vc _ (succ (succ zero)) (vc _ (succ (succ zero)) nil)).   %% comment
w : list (succ (succ (succ zero))) = vc _ (succ (succ zero)) (vc _ zero (vc zero (succ zero) nil)).
append : {i : peano} {n : peano} {k : peano} list i -> list n -> list k -> type.
cat/n : append _ _ _ nil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (vc _ X V) W (vc _ X U).
cat1 : append _ _ _ (vc _ (succ zero) (vc _ (succ (succ zero)) nil)) nil (vc _ (succ zero) (vc _ (succ (succ zero)) nil)) = cat/c (cat/c cat/n).   %% comment
eqv : {n : peano} list n -> list n -> type.
eqv/refl : eqv _ V V.
e : eqv zero nil nil = eqv/refl.
grow : {m : peano} list m -> list (succ m) = [m] [v] vc _ zero v.
gv : list (succ zero) = grow zero nil.
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
size/lam : ({x} size x (succ zero) -> size (F x) N) -> size (abs F) (succ N).
sz1 : size (abs ([y] ap (abs ([q] q)) y)) (succ (succ (succ (succ zero)))) = size/lam ([y] [h] size/ap (size/lam ([q] [g] g)) h).   %% comment
