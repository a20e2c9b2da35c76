nn : type.
nz : nn.
suc : nn -> nn.
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({y} sz y (suc nz) -> sz (F y) N) -> sz (abs F) (suc N).
ex : sz (abs ([y] ap (abs ([q] q)) y)) (suc (suc (suc (suc nz)))) = sl ([y] [k] sz/ap (sl ([q] [g] g)) k).
ex2 : sz (abs ([v] ap v v)) (suc (suc (suc nz))) = sl ([v] [k] sz/ap k k).
sz1 : sz (abs ([y] abs ([w] y))) (suc (suc (suc nz))) = sl ([y] [k] sl ([w] [g] k)).
eq : nn -> nn -> type.

rf : {n : nn} eq n n.

e : eq (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = rf (suc (suc (suc (suc nz)))).

eq1 : eq (suc (suc nz)) (suc (suc nz)) = rf (suc (suc nz)).
