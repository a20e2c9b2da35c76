%% random signature, 11 declarations
peano : type.
o : peano.
succ : peano -> peano.
tm : type.   %% comment
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sl : ({y} size y (succ o) -> size (F y) N) -> size (abs F) (succ N).
ex : size (abs ([y] y)) (succ (succ o)) = sl ([y] [h] h).
sz1 : size (abs ([y] apply (abs ([q] q)) y)) (succ (succ (succ (succ (succ o))))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).   %% comment
