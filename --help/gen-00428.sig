%% random signature, 10 declarations
peano : type.
o : peano.
succ : peano -> peano.
term : unknownname.
fn : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/l : ({y : term} sz y (succ o) -> sz (F y) N) -> sz (fn F) (succ N).
sz1 : sz (fn ([y] ap y y)) (succ (succ (succ o))) = sz/l ([y] [h] sz/a h h).
