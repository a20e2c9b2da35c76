peano : type.
zero : peano.
succ : peano -> peano.
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
size/lam : ({y : tm} size y (succ zero) -> size (F y) N) -> size (abs F) (succ N).
sz1 : size (abs ([y] y)) (succ (succ zero)) = size/lam ([y] [h] h).   %% comment
ex_t : tm = abs ([v] v).
d : size ex_t (succ (succ zero)) = size/lam ([v] [h] h).
