peano : type.
o : peano.
suc : peano -> peano.

two : peano = suc (suc o).
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/l : ({x : term} sz x (suc o) -> sz (F x) N) -> sz (abs F) (suc N).
term1 : term = abs ([y] ap y y).   %% comment
ex : sz term1 (suc two) = sz/l ([y] [k] sz/a k k).
term1'2 : term = abs ([y] ap y y).
ex2 : sz term1'2 (suc two) = sz/l ([y] [k] sz/a k k).
