peano : type.
nz : peano. suc : peano -> peano.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.   %% comment
sz : term -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).   %% comment
sl : ({x : term} sz x (suc nz) -> sz (F x) N) -> sz (fn F) (suc N).
d : sz (fn ([y] fn ([w] y))) (suc (suc (suc nz))) = sl ([y] [h] sl ([w] [g] h)). term1 : term = fn ([y] at y y).
ex : sz term1 (suc (suc (suc nz))) = sl ([y] [h] sz/ap h h).
lab : peano -> type.
mk : {n} lab n use : {y} lab y -> type.   %% comment
hd : use _ (mk nz).
