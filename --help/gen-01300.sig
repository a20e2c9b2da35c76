peano : type.
nz : peano.
succ : peano -> peano.
three : peano = succ (succ (succ nz)).
add : peano -> peano = [w] succ w.
dbl : peano -> peano = [y] succ (succ y).
term : type. abs : (term -> term) -> term.
ap : term -> term -> term. depth : term -> peano -> type.   %% comment
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sl : ({x} depth x (succ nz) -> depth (F x) N) -> depth (abs F) (succ N).

sz1 : depth (abs ([y] ap (abs ([q] q)) y)) (succ three) = sl ([y] [h] sa (sl ([q] [g] g)) h).
ex_t : term = abs ([y] ap (abs ([q] q)) y).
ex : depth ex_t (succ three) = sl ([y] [h] sa (sl ([q] [g] g)) h).   %% comment
ex2 : depth (abs ([y] ap (abs ([q] q)) y)) (succ three) = sl ([y] [h] sa (sl ([q] [g] g)) h).
tree : type.
red : tree.
tt : tree -> tree.
tree2 : type. ff : peano -> tree2 -> tree2. def : peano = nz.
